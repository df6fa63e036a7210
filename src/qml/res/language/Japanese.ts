<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ApplyBar</name>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>エクスポート済み</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Select template sections</source>
        <translation>テンプレート項目を選択</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>すべて適用</translation>
    </message>
</context>
<context>
    <name>AssignRules</name>
    <message>
        <source>IP addresses is less than selected devices. Add more IP addresses before assigning to selected devices.</source>
        <translation>IPアドレスの数が選択したデバイスより少なくなっています。割り当てる前にIPアドレスを追加してください。</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>Audio</name>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Settings are not supported by this template</source>
        <translation>このテンプレートではサポートされていない設定です</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Microphone source</source>
        <translation>マイク入力</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内蔵</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Internal microphone input gain</source>
        <translation>内蔵マイク入力ゲイン</translation>
    </message>
    <message>
        <source>External microphone input gain</source>
        <translation>外部マイク入力ゲイン</translation>
    </message>
    <message>
        <source>Audio type</source>
        <translation>オーディオ形式</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>AAC bit rate</source>
        <translation>AACビットレート</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>GSM-AMR bit rate</source>
        <translation>GSM-AMRビットレート</translation>
    </message>
    <message>
        <source>G.711 mode</source>
        <translation>G.711モード</translation>
    </message>
    <message>
        <source>G.726 bit rate</source>
        <translation>G.726ビットレート</translation>
    </message>
</context>
<context>
    <name>AuthorizeWindow</name>
    <message>
        <source>Authorize %1 device(s) before setup</source>
        <translation>設定の前に%1台のデバイスを認証してください</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>AutoAssign</name>
    <message>
        <source>Unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Assign IP to device(s)</source>
        <translation>デバイスへのIP割り当て</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>割り当て中</translation>
    </message>
    <message>
        <source>Failed to assign</source>
        <translation>割り当て失敗</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>固定IP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>IP範囲</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>DNS server 1</source>
        <translation>DNSサーバー1</translation>
    </message>
    <message>
        <source>DNS server 2</source>
        <translation>DNSサーバー2</translation>
    </message>
    <message>
        <source>Only apply to failed case(s)</source>
        <translation>失敗したデバイスのみに適用</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>新しいIP</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>All cameras will be applied to the same IP. Are you sure you want to apply?</source>
        <translation>すべてのカメラに同じIPアドレスが適用されます。適用してもよろしいですか？</translation>
    </message>
    <message>
        <source>Assigning IP to devices. Are you sure you want to leave?</source>
        <translation>デバイスにIPアドレスを割り当てています。このページを離れてもよろしいですか？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離れる</translation>
    </message>
</context>
<context>
    <name>BatchSetup</name>
    <message>
        <source>Create a template from camera</source>
        <translation>カメラからテンプレートを作成</translation>
    </message>
    <message>
        <source>Import a template</source>
        <translation>テンプレートをインポート</translation>
    </message>
</context>
<context>
    <name>CCorvaneTableStatus</name>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>ユーザー名/パスワードを確認できませんでした</translation>
    </message>
    <message>
        <source>Authorized successfully</source>
        <translation>認証成功</translation>
    </message>
    <message>
        <source>Failed to authorize</source>
        <translation>認証失敗</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>セッションの有効期限が切れました。しばらくしてから再試行してください</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>適用失敗</translation>
    </message>
    <message>
        <source>Assigned successfully</source>
        <translation>割り当て完了</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>無効なファイル</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>初期化失敗</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>再起動失敗</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>エクスポート失敗</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>ファイルをディスクに書き込めませんでした</translation>
    </message>
    <message>
        <source>Failed to send CGI command</source>
        <translation>CGIコマンドの送信失敗</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>パッケージ状態の変更失敗</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>変更済み</translation>
    </message>
    <message>
        <source>Not verified: the old password still works</source>
        <translation>未確認: 古いパスワードがまだ使用できます</translation>
    </message>
    <message>
        <source>Not verified: the new password is refused</source>
        <translation>未確認: 新しいパスワードが拒否されました</translation>
    </message>
    <message>
        <source>Refused by the device</source>
        <translation>デバイスに拒否されました</translation>
    </message>
    <message>
        <source>Policy not met</source>
        <translation>ポリシーを満たしていません</translation>
    </message>
    <message>
        <source>Skipped: the current password is refused</source>
        <translation>スキップ: 現在のパスワードが拒否されました</translation>
    </message>
    <message>
        <source>Failed to change password</source>
        <translation>パスワードの変更に失敗しました</translation>
    </message>
</context>
<context>
    <name>CPasswordPolicyCheck</name>
    <message>
        <source>Be between %1-%2 characters with no space</source>
        <translation>スペースを含まない%1～%2文字であること</translation>
    </message>
    <message>
        <source>Include at least one alphabetic character</source>
        <translation>英字を1文字以上含むこと</translation>
    </message>
    <message>
        <source>Include at least one of these special characters: %1</source>
        <translation>次の特殊文字を1文字以上含むこと: %1</translation>
    </message>
    <message>
        <source>Include at least one numeric character</source>
        <translation>数字を1文字以上含むこと</translation>
    </message>
    <message>
        <source>Include at least one uppercase character</source>
        <translation>大文字を1文字以上含むこと</translation>
    </message>
    <message>
        <source>Include at least one lowercase character</source>
        <translation>小文字を1文字以上含むこと</translation>
    </message>
    <message>
        <source>Prohibition of a password that is the same as the username</source>
        <translation>ユーザー名と同じパスワードは使用不可</translation>
    </message>
</context>
<context>
    <name>CSiteReport</name>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>未完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Factory restore</source>
        <translation>工場出荷時設定に復元</translation>
    </message>
    <message>
        <source>CGI command</source>
        <translation>CGI コマンド</translation>
    </message>
    <message>
        <source>Device list export</source>
        <translation>デバイス一覧のエクスポート</translation>
    </message>
    <message>
        <source>Config and debug export</source>
        <translation>設定とデバッグのエクスポート</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>一括設定</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>Application packages</source>
        <translation>アプリケーションパッケージ</translation>
    </message>
    <message>
        <source>Application licences</source>
        <translation>アプリケーションライセンス</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>パスワード変更</translation>
    </message>
    <message>
        <source>Application modules (%1)</source>
        <translation>アプリケーションモジュール (%1)</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>サイトレポート</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ～ %2</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>サイト</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>オペレーター</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>プログラムのバージョン</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>基準ファームウェア</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Devices listed: %1</source>
        <translation>一覧のデバイス: %1</translation>
    </message>
    <message>
        <source>Runs in the period: %1</source>
        <translation>期間内の実行回数: %1</translation>
    </message>
    <message>
        <source>Devices whose firmware differs from the baseline: %1</source>
        <translation>基準と異なるファームウェアのデバイス: %1</translation>
    </message>
    <message>
        <source>Devices by model</source>
        <translation>モデル別デバイス数</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Firmware versions by model</source>
        <translation>モデル別ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>No operation was run in the period.</source>
        <translation>期間内に実行された操作はありません。</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>No device is listed.</source>
        <translation>一覧にデバイスがありません。</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD カード</translation>
    </message>
    <message>
        <source>baseline %1</source>
        <translation>基準 %1</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>No device failed.</source>
        <translation>失敗したデバイスはありません。</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>終了日時</translation>
    </message>
    <message>
        <source>Needs its first password</source>
        <translation>初期パスワードの設定待ち</translation>
    </message>
    <message>
        <source>IP assignment</source>
        <translation>IP アドレスの割り当て</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>初期パスワード</translation>
    </message>
</context>
<context>
    <name>CameraSelectWindow</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>ChangePasswordFileDialog</name>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSVファイル</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <source>Change now</source>
        <translation>今すぐ変更</translation>
    </message>
    <message>
        <source>Changing passwords</source>
        <translation>パスワードを変更中</translation>
    </message>
    <message>
        <source>Failed to change some passwords</source>
        <translation>一部のパスワードを変更できませんでした</translation>
    </message>
    <message>
        <source>Passwords changed successfully</source>
        <translation>パスワードを変更しました</translation>
    </message>
    <message>
        <source>Changing passwords.
Are you sure you want to leave?</source>
        <translation>パスワードを変更しています。
このページを離れてもよろしいですか？</translation>
    </message>
    <message>
        <source>Some passwords were not changed.
Are you sure you want to abort?</source>
        <translation>一部のパスワードは変更されていません。
中止してもよろしいですか？</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>結果をエクスポート</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>ファイルをディスクに書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>CorvaneValidator</name>
    <message>
        <source>Only numbers are allowed:</source>
        <translation>使用できるのは数字のみです:</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-z], [A-Z], [-], [.].
[-] or [.] cannot be the last character</source>
        <translation>使用可能な文字: [0-9], [a-z], [A-Z], [-], [.]
最後の文字に[-]または[.]は使用できません</translation>
    </message>
    <message>
        <source>Port must be an even number</source>
        <translation>ポート番号は偶数にしてください</translation>
    </message>
    <message>
        <source>Characters are not allowed: </source>
        <translation>使用できない文字: </translation>
    </message>
    <message>
        <source>Minimum %1 characters are required</source>
        <translation>%1文字以上必要です</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-f], [:]. 
IPv6 address format: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</source>
        <translation>使用可能な文字: [0-9], [a-f], [:] 
IPv6アドレスの形式: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</translation>
    </message>
    <message>
        <source>Invalid password format</source>
        <translation>パスワードの形式が無効です</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CustomizedSettings</name>
    <message>
        <source>Customized settings</source>
        <translation>カスタム設定</translation>
    </message>
</context>
<context>
    <name>DIDO</name>
    <message>
        <source>DI, DO</source>
        <translation>DI, DO</translation>
    </message>
    <message>
        <source>Settings are not supported by this template</source>
        <translation>このテンプレートではサポートされていない設定です</translation>
    </message>
    <message>
        <source>DI-%1 trigger status</source>
        <translation>DI-%1 トリガー状態</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>DO-%1 trigger status</source>
        <translation>DO-%1 トリガー状態</translation>
    </message>
    <message>
        <source>Grounded</source>
        <translation>接地</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開放</translation>
    </message>
</context>
<context>
    <name>DeviceCells</name>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Detached</source>
        <translation>未装着</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>SDカード状態</translation>
    </message>
    <message>
        <source>Use (%)</source>
        <translation>使用率 (%)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Device list</source>
        <translation>デバイスリスト</translation>
    </message>
    <message>
        <source>Config and Debug</source>
        <translation>設定とデバッグ</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>サイトレポート</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>ExportDebugFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>出力先フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>ExportDebugPage</name>
    <message>
        <source>Export now</source>
        <translation>今すぐエクスポート</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>エクスポート中</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>エクスポート失敗</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>エクスポート完了</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>デバイス設定をエクスポートしています。
このページを離れてもよろしいですか？</translation>
    </message>
    <message>
        <source>Failed to export some device settings.
Are you sure you want to abort?</source>
        <translation>一部のデバイス設定のエクスポートに失敗しました。
中止してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>ExportDevicesFileDialog</name>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSVファイル</translation>
    </message>
</context>
<context>
    <name>ExportDevicesPage</name>
    <message>
        <source>Export now</source>
        <translation>今すぐエクスポート</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>エクスポート中</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>エクスポート失敗</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>エクスポート完了</translation>
    </message>
    <message>
        <source>Exporting device list.
Are you sure you want to leave?</source>
        <translation>デバイスリストをエクスポートしています。
このページを離れてもよろしいですか？</translation>
    </message>
    <message>
        <source>Failed to export device list.
Are you sure you want to abort?</source>
        <translation>デバイスリストのエクスポートに失敗しました。
中止してもよろしいですか？</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>ファイルをディスクに書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSVファイル</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>ファームウェアファイル (*.pkg)</translation>
    </message>
    <message>
        <source>Select firmware to update</source>
        <translation>更新するファームウェアを選択</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>FirmwareDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
</context>
<context>
    <name>FirmwareFileDialog</name>
    <message>
        <source>Select firmware to update</source>
        <translation>更新するファームウェアを選択</translation>
    </message>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>ファームウェアファイル (*.pkg)</translation>
    </message>
</context>
<context>
    <name>FirmwareGroupItem</name>
    <message>
        <source>Updated successfully</source>
        <translation>更新完了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FirmwareNVR</name>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>ファームウェアファイル (*.img)</translation>
    </message>
</context>
<context>
    <name>FirmwareNVRGroupPanel</name>
    <message>
        <source>Select firmware to update</source>
        <translation>更新するファームウェアを選択</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>更新完了</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Select another file</source>
        <translation>別のファイルを選択</translation>
    </message>
</context>
<context>
    <name>FirmwarePageFrame</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>ファームウェアファイル (*.pkg)</translation>
    </message>
    <message>
        <source>Failed to update some devices.
Are you sure you want to abort?</source>
        <translation>一部のデバイスの更新に失敗しました。
中止してもよろしいですか？</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>デバイスを更新しています。
このページを離れてもよろしいですか？</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離れる</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>無効なファイル</translation>
    </message>
</context>
<context>
    <name>FrameTopBar</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>GlobalProperty</name>
    <message>
        <source>Version 1.0.0.4</source>
        <translation>バージョン 1.0.0.4</translation>
    </message>
</context>
<context>
    <name>HTTPS</name>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>HTTPS secure connection</source>
        <translation>HTTPSセキュア接続</translation>
    </message>
    <message>
        <source>HTTPS Only</source>
        <translation>HTTPSのみ</translation>
    </message>
</context>
<context>
    <name>HostNameAndTime</name>
    <message>
        <source>Host name and time</source>
        <translation>ホスト名と時刻</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>ホスト名</translation>
    </message>
    <message>
        <source>LED indicator</source>
        <translation>LEDインジケーター</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>システム時刻</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>夏時間を有効にする</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>NTPサーバー</translation>
    </message>
    <message>
        <source>Updating interval (automatic)</source>
        <translation>更新間隔 (自動)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>毎時</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
</context>
<context>
    <name>ImageSetting</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>ビデオタイトル</translation>
    </message>
    <message>
        <source>Video orientation</source>
        <translation>映像の向き</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Mount type</source>
        <translation>設置方法</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>天井</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>床</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>白黒</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>電源周波数</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Day/Night settings</source>
        <translation>デイ/ナイト設定</translation>
    </message>
    <message>
        <source>Switch to B/W in night mode</source>
        <translation>ナイトモードで白黒に切り替え</translation>
    </message>
    <message>
        <source>IR cut filter</source>
        <translation>IRカットフィルター</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>デイ</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>ナイト</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Synchronize with digital input %1</source>
        <translation>デジタル入力%1と連動</translation>
    </message>
    <message>
        <source>Day mode begin time</source>
        <translation>デイモード開始時刻</translation>
    </message>
    <message>
        <source>Day mode end time</source>
        <translation>デイモード終了時刻</translation>
    </message>
    <message>
        <source>Light sensor sensitivity</source>
        <translation>照度センサー感度</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>External IR illuminator in night mode</source>
        <translation>ナイトモードで外部IR照明を使用</translation>
    </message>
    <message>
        <source>IR LED</source>
        <translation>IR LED</translation>
    </message>
</context>
<context>
    <name>ImportFileDialog</name>
    <message>
        <source>Import a template</source>
        <translation>テンプレートをインポート</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSVファイル</translation>
    </message>
    <message>
        <source>Select device list to import</source>
        <translation>インポートするデバイスリストを選択</translation>
    </message>
</context>
<context>
    <name>ImportingBlock</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>No device pack installed</source>
        <translation>デバイスパックがインストールされていません</translation>
    </message>
    <message>
        <source>Device pack </source>
        <translation>デバイスパック </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>Create a template</source>
        <translation>テンプレートを作成</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Apply the template to devices</source>
        <translation>テンプレートをデバイスに適用</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>ユーザー名/パスワードを確認できませんでした</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>セッションの有効期限が切れました。しばらくしてから再試行してください</translation>
    </message>
    <message>
        <source>Failed to create from camera</source>
        <translation>カメラからの作成に失敗しました</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Device optimization</source>
        <translation>デバイスの最適化</translation>
    </message>
</context>
<context>
    <name>IpRange</name>
    <message>
        <source>about 1 minute</source>
        <translation>約1分</translation>
    </message>
    <message>
        <source>about 3 minutes</source>
        <translation>約3分</translation>
    </message>
    <message>
        <source>over 3 minutes</source>
        <translation>3分以上</translation>
    </message>
    <message>
        <source>- Notice -</source>
        <translation>- 注意 -</translation>
    </message>
    <message>
        <source>The IP range you choose contains more than 1000,000 devices. Please try a smaller range and search again.</source>
        <translation>選択したIP範囲には1,000,000台を超えるデバイスが含まれます。範囲を狭めて再度検索してください。</translation>
    </message>
    <message>
        <source>It will takes %1 to search the IP range (%2 devices) you assigned.</source>
        <translation>指定したIP範囲（%2台）の検索には%1かかります。</translation>
    </message>
</context>
<context>
    <name>IpRangeBox</name>
    <message>
        <source>Enter IP range</source>
        <translation>IP範囲を入力</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Remove ending range</source>
        <translation>終了範囲を削除</translation>
    </message>
    <message>
        <source>Add ending range</source>
        <translation>終了範囲を追加</translation>
    </message>
    <message>
        <source>Enter Specific IP range. For example: </source>
        <translation>特定のIP範囲を入力します。例: </translation>
    </message>
    <message>
        <source>Use asterisk to specify the range. For example </source>
        <translation>アスタリスクで範囲を指定します。例: </translation>
    </message>
</context>
<context>
    <name>ItemDetailButton</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>デバイスリスト</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Select license</source>
        <translation>ライセンスを選択</translation>
    </message>
    <message>
        <source>Updating license...</source>
        <translation>ライセンスを更新中...</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>更新完了</translation>
    </message>
    <message>
        <source>Unable to apply file(s) to device(s). Upload another file and try again</source>
        <translation>ファイルをデバイスに適用できません。別のファイルをアップロードして再試行してください</translation>
    </message>
    <message>
        <source>License files</source>
        <translation>ライセンスファイル</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>更新失敗</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>The device already exists.</source>
        <translation>このデバイスは既に存在します。</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>セッションの有効期限が切れました。しばらくしてから再試行してください</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to import</source>
        <translation>インポート失敗</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Authorize all</source>
        <translation>すべて認証</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>デバイスを追加</translation>
    </message>
    <message>
        <source>IP/Domain name</source>
        <translation>IP/ドメイン名</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Import devices from device list</source>
        <translation>デバイスリストからインポート</translation>
    </message>
    <message>
        <source>Enter IP range</source>
        <translation>IP範囲を入力</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>IP範囲</translation>
    </message>
    <message>
        <source>Search with IP range</source>
        <translation>IP範囲で検索</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>NVR only</source>
        <translation>NVRのみ</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>すべてのデバイス</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>MainPageStatusBar</name>
    <message>
        <source>selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>device(s) found</source>
        <translation>台のデバイスを検出</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>検索中</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Upload firmware</source>
        <translation>ファームウェアのアップロード</translation>
    </message>
    <message>
        <source>Update licenses</source>
        <translation>ライセンスの更新</translation>
    </message>
    <message>
        <source>Update packages</source>
        <translation>パッケージの更新</translation>
    </message>
    <message>
        <source>Restore devices</source>
        <translation>デバイスの初期化</translation>
    </message>
    <message>
        <source>Restart devices</source>
        <translation>デバイスの再起動</translation>
    </message>
    <message>
        <source>Change passwords</source>
        <translation>パスワードの変更</translation>
    </message>
</context>
<context>
    <name>MoreButton</name>
    <message>
        <source>More</source>
        <translation>詳細表示</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>簡易表示</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Motion detection</source>
        <translation>動体検知</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>ウィンドウ名</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Pixel image(percentage)</source>
        <translation>画素比率 (%)</translation>
    </message>
</context>
<context>
    <name>MulticastStream</name>
    <message>
        <source>Multicast settings for stream %1</source>
        <translation>ストリーム%1のマルチキャスト設定</translation>
    </message>
    <message>
        <source>Always multicast</source>
        <translation>常にマルチキャスト</translation>
    </message>
    <message>
        <source>Multicast group address</source>
        <translation>マルチキャストグループアドレス</translation>
    </message>
    <message>
        <source>Multicast video port</source>
        <translation>マルチキャストビデオポート</translation>
    </message>
    <message>
        <source>Multicast audio port</source>
        <translation>マルチキャストオーディオポート</translation>
    </message>
    <message>
        <source>Multicast TTL</source>
        <translation>マルチキャストTTL</translation>
    </message>
</context>
<context>
    <name>NaviView</name>
    <message>
        <source>Main</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Batch camera setup</source>
        <translation>カメラ一括設定</translation>
    </message>
    <message>
        <source>Assign IP automatically</source>
        <translation>IPアドレス自動割り当て</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Export device list and debug report</source>
        <translation>デバイスリストとデバッグレポートのエクスポート</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>NetworkTypeAndPort</name>
    <message>
        <source>Network type &amp; port</source>
        <translation>ネットワークタイプとポート</translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>UPnP Presentation</source>
        <translation>UPnPプレゼンテーション</translation>
    </message>
    <message>
        <source>Port forwarding</source>
        <translation>ポートフォワーディング</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>IPv6設定</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Manually setup the IPv6 IP</source>
        <translation>IPv6アドレスを手動で設定</translation>
    </message>
    <message>
        <source>IP(optional)</source>
        <translation>IP (任意)</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>プレフィックス長</translation>
    </message>
    <message>
        <source>Gateway(optional)</source>
        <translation>ゲートウェイ (任意)</translation>
    </message>
    <message>
        <source>DNS server(Optional)</source>
        <translation>DNSサーバー (任意)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <translation>HTTPSポート</translation>
    </message>
    <message>
        <source>Two way audio port</source>
        <translation>双方向オーディオポート</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>FTPポート</translation>
    </message>
</context>
<context>
    <name>OpenFolderButton</name>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>OperationPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離れる</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>Select package</source>
        <translation>パッケージを選択</translation>
    </message>
    <message>
        <source>Opening package file</source>
        <translation>パッケージファイルを開いています</translation>
    </message>
    <message>
        <source>  Updating</source>
        <translation>  更新中</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>更新完了</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>gz files</source>
        <translation>gzファイル</translation>
    </message>
</context>
<context>
    <name>PasswordHintWindow</name>
    <message>
        <source>Password must:</source>
        <translation>パスワードの条件:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>パスワード強度:</translation>
    </message>
</context>
<context>
    <name>PasswordPolicyPager</name>
    <message>
        <source>Password policy of %1 (%2 device(s))</source>
        <translation>%1 のパスワードポリシー (%2 台)</translation>
    </message>
</context>
<context>
    <name>PasswordSettingWindow</name>
    <message>
        <source>Set up new password for %1 device(s) with new firmware</source>
        <translation>新しいファームウェアの%1台のデバイスに新しいパスワードを設定</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>すべて適用</translation>
    </message>
</context>
<context>
    <name>PendingPage</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>このページはまだ利用できません。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QoS</name>
    <message>
        <source>QoS</source>
        <translation>QoS</translation>
    </message>
    <message>
        <source>Settings are not supported by this template</source>
        <translation>このテンプレートではサポートされていない設定です</translation>
    </message>
    <message>
        <source>CoS</source>
        <translation>CoS</translation>
    </message>
    <message>
        <source>VLAN ID</source>
        <translation>VLAN ID</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>ライブビデオ</translation>
    </message>
    <message>
        <source>Live audio</source>
        <translation>ライブオーディオ</translation>
    </message>
    <message>
        <source>Event/Alarm</source>
        <translation>イベント/アラーム</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>QoS/DSCP</source>
        <translation>QoS/DSCP</translation>
    </message>
</context>
<context>
    <name>QuestionButton</name>
    <message>
        <source>More setup</source>
        <translation>詳細設定</translation>
    </message>
</context>
<context>
    <name>QuestionCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
</context>
<context>
    <name>QuestionDualCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
</context>
<context>
    <name>QuestionRootPasswordInputBox</name>
    <message>
        <source>Password must:</source>
        <translation>パスワードの条件:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>パスワード強度:</translation>
    </message>
</context>
<context>
    <name>QuestionTabSwitcher</name>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Select devices with the same model to set up this section</source>
        <translation>このセクションを設定するには、同じモデルのデバイスを選択してください</translation>
    </message>
</context>
<context>
    <name>QuestionTimePicker</name>
    <message>
        <source>(hh:mm)</source>
        <translation>(hh:mm)</translation>
    </message>
</context>
<context>
    <name>RestartPage</name>
    <message>
        <source>Restart now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>再起動中</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>再起動失敗</translation>
    </message>
    <message>
        <source>Restarted successfully</source>
        <translation>再起動完了</translation>
    </message>
    <message>
        <source>Restarting devices.
Are you sure you want to leave?</source>
        <translation>デバイスを再起動しています。
このページを離れてもよろしいですか？</translation>
    </message>
    <message>
        <source>Some devices failed to restart.
Are you sure you want to abort?</source>
        <translation>一部のデバイスの再起動に失敗しました。
中止してもよろしいですか？</translation>
    </message>
    <message>
        <source>Selected cameras will be restarted. Are you sure you want to restart?</source>
        <translation>選択したカメラを再起動します。再起動してもよろしいですか？</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
</context>
<context>
    <name>RestorePage</name>
    <message>
        <source>Restore now</source>
        <translation>今すぐ初期化</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>初期化中</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>初期化失敗</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>初期化完了</translation>
    </message>
    <message>
        <source>Restoring devices.
Are you sure you want to leave?</source>
        <translation>デバイスを初期化しています。
このページを離れてもよろしいですか？</translation>
    </message>
    <message>
        <source>Some devices failed to restore.
Are you sure you want to abort?</source>
        <translation>一部のデバイスの初期化に失敗しました。
中止してもよろしいですか？</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>夏時間</translation>
    </message>
    <message>
        <source>Custom language</source>
        <translation>カスタム言語</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Focus position</source>
        <translation>フォーカス位置</translation>
    </message>
    <message>
        <source>Lens configuration</source>
        <translation>レンズ設定</translation>
    </message>
    <message>
        <source>Select exceptions for restoring to factory default:</source>
        <translation>工場出荷時設定に戻す際に保持する項目を選択:</translation>
    </message>
    <message>
        <source>Selected cameras will be restored. Are you sure you want to restore?</source>
        <translation>選択したカメラを工場出荷時設定に戻します。実行してもよろしいですか？</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>初期化</translation>
    </message>
</context>
<context>
    <name>SNMP</name>
    <message>
        <source>SNMP</source>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>SNMPv1, SNMPv2c</source>
        <translation>SNMPv1, SNMPv2c</translation>
    </message>
    <message>
        <source>Read/Write community</source>
        <translation>読み取り/書き込みコミュニティ</translation>
    </message>
    <message>
        <source>Read only community</source>
        <translation>読み取り専用コミュニティ</translation>
    </message>
    <message>
        <source>SNMPv3</source>
        <translation>SNMPv3</translation>
    </message>
    <message>
        <source>Read only security name</source>
        <translation>読み取り専用セキュリティ名</translation>
    </message>
    <message>
        <source>Read/Write security name</source>
        <translation>読み取り/書き込みセキュリティ名</translation>
    </message>
</context>
<context>
    <name>SectionWindow</name>
    <message>
        <source>Select template sections to be applied</source>
        <translation>適用するテンプレート項目を選択</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SendCgiDialog</name>
    <message>
        <source>Send Cgi command</source>
        <translation>CGIコマンドを送信</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Failed to send cgi command</source>
        <translation>CGIコマンドの送信に失敗しました</translation>
    </message>
    <message>
        <source>Send Cgi command now</source>
        <translation>今すぐCGIコマンドを送信</translation>
    </message>
    <message>
        <source>Sending Cgi command</source>
        <translation>CGIコマンドを送信中</translation>
    </message>
    <message>
        <source>Send Cgi command successfully</source>
        <translation>CGIコマンドを送信しました</translation>
    </message>
    <message>
        <source>Write response to file</source>
        <translation>応答をファイルに書き込む</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Host name and time</source>
        <translation>ホスト名と時刻</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>ユーザーアカウント</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Network type &amp; port</source>
        <translation>ネットワークタイプとポート</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Streaming protocols</source>
        <translation>ストリーミングプロトコル</translation>
    </message>
    <message>
        <source>QoS</source>
        <translation>QoS</translation>
    </message>
    <message>
        <source>SNMP</source>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>DI, DO</source>
        <translation>DI, DO</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>動体検知</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>カスタム設定</translation>
    </message>
    <message>
        <source>Template setup will be applied to selected cameras. Are you sure you want to apply?</source>
        <translation>選択したカメラにテンプレートの設定を適用します。適用してもよろしいですか？</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>すべて適用</translation>
    </message>
    <message>
        <source>Current template will be deleted. Are you sure you want to abort?</source>
        <translation>現在のテンプレートは削除されます。中止してもよろしいですか？</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>This template holds a device root password. Keep its file private.</source>
        <translation>このテンプレートにはデバイスの root パスワードが含まれています。ファイルは他人に見せないでください。</translation>
    </message>
</context>
<context>
    <name>SiteReportBaselineDialog</name>
    <message>
        <source>Select a firmware baseline</source>
        <translation>基準ファームウェアを選択</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSVファイル</translation>
    </message>
</context>
<context>
    <name>SiteReportFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>出力先フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>SiteReportPage</name>
    <message>
        <source>This session</source>
        <translation>このセッション</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>開始 – 終了</translation>
    </message>
    <message>
        <source>Enter the name of the site.</source>
        <translation>サイト名を入力してください。</translation>
    </message>
    <message>
        <source>Enter both dates as year-month-day (2026-03-10), the first not after the last.</source>
        <translation>両方の日付を年-月-日 (2026-03-10) の形式で入力してください。開始日は終了日より後にできません。</translation>
    </message>
    <message>
        <source>Select an output directory</source>
        <translation>出力先フォルダーを選択</translation>
    </message>
    <message>
        <source>A report is being written.</source>
        <translation>レポートを作成中です。</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>ファイルをディスクに書き込めませんでした</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>サイト</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>サイト名</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>オペレーター</translation>
    </message>
    <message>
        <source>Who did the work</source>
        <translation>作業担当者</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>基準ファームウェア</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Write report</source>
        <translation>レポートを作成</translation>
    </message>
    <message>
        <source>Writing the report</source>
        <translation>レポートを作成しています</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>レポートを作成しました: %1</translation>
    </message>
    <message>
        <source>A PDF, an HTML page and a JSON file, named after the site and the day.</source>
        <translation>PDF、HTML ページ、JSON ファイル (ファイル名はサイト名と日付)。</translation>
    </message>
    <message>
        <source>The file holds no model with a firmware version.</source>
        <translation>ファイルにモデルとファームウェアバージョンの組がありません。</translation>
    </message>
</context>
<context>
    <name>SnmpAccount</name>
    <message>
        <source>Authentication type</source>
        <translation>認証方式</translation>
    </message>
    <message>
        <source>Authentication password</source>
        <translation>認証パスワード</translation>
    </message>
    <message>
        <source>Encryption password</source>
        <translation>暗号化パスワード</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Preparing network adapters</source>
        <translation>ネットワークアダプターを準備中</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
</context>
<context>
    <name>StreamingProtocols</name>
    <message>
        <source>Streaming protocols</source>
        <translation>ストリーミングプロトコル</translation>
    </message>
    <message>
        <source>HTTP streaming</source>
        <translation>HTTPストリーミング</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Digest</source>
        <translation>Digest</translation>
    </message>
    <message>
        <source>HTTP port 1</source>
        <translation>HTTPポート1</translation>
    </message>
    <message>
        <source>HTTP port 2</source>
        <translation>HTTPポート2</translation>
    </message>
    <message>
        <source>Access name</source>
        <translation>アクセス名</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>ストリーム%1</translation>
    </message>
    <message>
        <source>RTSP streaming</source>
        <translation>RTSPストリーミング</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>RTSP port</source>
        <translation>RTSPポート</translation>
    </message>
    <message>
        <source>RTP port for video</source>
        <translation>ビデオ用RTPポート</translation>
    </message>
    <message>
        <source>RTP port for audio</source>
        <translation>オーディオ用RTPポート</translation>
    </message>
</context>
<context>
    <name>TableBox</name>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
</context>
<context>
    <name>TableDlgForZAPKStatus</name>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to uninstall</source>
        <translation>アンインストール失敗</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>ユーザー名/パスワードを確認できませんでした</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>セッションの有効期限が切れました。しばらくしてから再試行してください</translation>
    </message>
    <message>
        <source>Unsupported Version</source>
        <translation>非対応のバージョン</translation>
    </message>
</context>
<context>
    <name>TimeZones</name>
    <message>
        <source>GMT-12:00 Eniwetok, Kwajalein</source>
        <translation>GMT-12:00 エニウェトク、クェゼリン</translation>
    </message>
    <message>
        <source>GMT-11:00 Midway Island, Samoa</source>
        <translation>GMT-11:00 ミッドウェー島、サモア</translation>
    </message>
    <message>
        <source>GMT-10:00 Hawaii</source>
        <translation>GMT-10:00 ハワイ</translation>
    </message>
    <message>
        <source>GMT-09:00 Alaska</source>
        <translation>GMT-09:00 アラスカ</translation>
    </message>
    <message>
        <source>GMT-08:00 Las Vegas, San Francisco, Vancouver</source>
        <translation>GMT-08:00 ラスベガス、サンフランシスコ、バンクーバー</translation>
    </message>
    <message>
        <source>GMT-07:00 Mountain Time, Denver</source>
        <translation>GMT-07:00 山岳部標準時、デンバー</translation>
    </message>
    <message>
        <source>GMT-07:00 Arizona</source>
        <translation>GMT-07:00 アリゾナ</translation>
    </message>
    <message>
        <source>GMT-06:00 Central Time (US and Canada)</source>
        <translation>GMT-06:00 中部標準時 (米国およびカナダ)</translation>
    </message>
    <message>
        <source>GMT-06:00 Mexico City</source>
        <translation>GMT-06:00 メキシコシティ</translation>
    </message>
    <message>
        <source>GMT-06:00 Saskatchewan</source>
        <translation>GMT-06:00 サスカチュワン</translation>
    </message>
    <message>
        <source>GMT-05:00 Eastern Time, New York, Toronto</source>
        <translation>GMT-05:00 東部標準時、ニューヨーク、トロント</translation>
    </message>
    <message>
        <source>GMT-05:00 Bogota, Lima, Quito, Indiana</source>
        <translation>GMT-05:00 ボゴタ、リマ、キト、インディアナ</translation>
    </message>
    <message>
        <source>GMT-04:30 Caracas</source>
        <translation>GMT-04:30 カラカス</translation>
    </message>
    <message>
        <source>GMT-04:00 Atlantic Time(Canada), La Paz</source>
        <translation>GMT-04:00 大西洋標準時 (カナダ)、ラパス</translation>
    </message>
    <message>
        <source>GMT-03:30 Newfoundland</source>
        <translation>GMT-03:30 ニューファンドランド</translation>
    </message>
    <message>
        <source>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Greenland, Sao Paulo, Santiago</source>
        <translation>GMT-03:00 ブラジリア、ブエノスアイレス、ジョージタウン、グリーンランド、サンパウロ、サンティアゴ</translation>
    </message>
    <message>
        <source>GMT-02:00 Mid-Atlantic</source>
        <translation>GMT-02:00 中部大西洋</translation>
    </message>
    <message>
        <source>GMT-01:00 Azores, Cape Verde Is.</source>
        <translation>GMT-01:00 アゾレス諸島、カーボベルデ諸島</translation>
    </message>
    <message>
        <source>GMT Casablanca, Greenwich Mean Time:Dublin, Edinburgh, Lisbon, London</source>
        <translation>GMT カサブランカ、グリニッジ標準時: ダブリン、エディンバラ、リスボン、ロンドン</translation>
    </message>
    <message>
        <source>GMT+01:00 Amsterdam, Berlin, Rome, Stockholm, Vienna, Madrid, Paris</source>
        <translation>GMT+01:00 アムステルダム、ベルリン、ローマ、ストックホルム、ウィーン、マドリード、パリ</translation>
    </message>
    <message>
        <source>GMT+01:00 Warsaw, Budapest, Bern</source>
        <translation>GMT+01:00 ワルシャワ、ブダペスト、ベルン</translation>
    </message>
    <message>
        <source>GMT+02:00 Athens, Helsinki, Istanbul, Riga</source>
        <translation>GMT+02:00 アテネ、ヘルシンキ、イスタンブール、リガ</translation>
    </message>
    <message>
        <source>GMT+02:00 Cairo</source>
        <translation>GMT+02:00 カイロ</translation>
    </message>
    <message>
        <source>GMT+02:00 Lebanon</source>
        <translation>GMT+02:00 レバノン</translation>
    </message>
    <message>
        <source>GMT+02:00 Israel</source>
        <translation>GMT+02:00 イスラエル</translation>
    </message>
    <message>
        <source>GMT+03:00 Baghdad, Kuwait, Riyadh, Nairobi</source>
        <translation>GMT+03:00 バグダッド、クウェート、リヤド、ナイロビ</translation>
    </message>
    <message>
        <source>GMT+03:00 Iraq, Minsk, Moscow</source>
        <translation>GMT+03:00 イラク、ミンスク、モスクワ</translation>
    </message>
    <message>
        <source>GMT+03:30 Tehran</source>
        <translation>GMT+03:30 テヘラン</translation>
    </message>
    <message>
        <source>GMT+04:00 Abu Dhabi, Muscat, Baku, Tbilisi, Yerevan, St. Petersburg</source>
        <translation>GMT+04:00 アブダビ、マスカット、バクー、トビリシ、エレバン、サンクトペテルブルク</translation>
    </message>
    <message>
        <source>GMT+04:30 Kabul</source>
        <translation>GMT+04:30 カブール</translation>
    </message>
    <message>
        <source>GMT+05:00 Islamabad, Karachi, Tashkent, Ekaterinburg</source>
        <translation>GMT+05:00 イスラマバード、カラチ、タシケント、エカテリンブルク</translation>
    </message>
    <message>
        <source>GMT+05:30 Calcutta, Chennai, Mumbai, New Delhi</source>
        <translation>GMT+05:30 コルカタ、チェンナイ、ムンバイ、ニューデリー</translation>
    </message>
    <message>
        <source>GMT+05:45 Kathmandu</source>
        <translation>GMT+05:45 カトマンズ</translation>
    </message>
    <message>
        <source>GMT+06:00 Almaty, Astana, Dhaka, Sri Jayewardenepura, Novosibirsk</source>
        <translation>GMT+06:00 アルマトイ、アスタナ、ダッカ、スリジャヤワルダナプラコッテ、ノヴォシビルスク</translation>
    </message>
    <message>
        <source>GMT+06:30 Rangoon</source>
        <translation>GMT+06:30 ヤンゴン</translation>
    </message>
    <message>
        <source>GMT+07:00 Bangkok, Hanoi, Jakarta, Krasnoyarsk</source>
        <translation>GMT+07:00 バンコク、ハノイ、ジャカルタ、クラスノヤルスク</translation>
    </message>
    <message>
        <source>GMT+08:00 Beijing, Chongqing, Hong Kong, Kuala Lumpur, Singapore, Taipei</source>
        <translation>GMT+08:00 北京、重慶、香港、クアラルンプール、シンガポール、台北</translation>
    </message>
    <message>
        <source>GMT+09:00 Osaka, Sapporo, Tokyo, Seoul, Yakutsk</source>
        <translation>GMT+09:00 大阪、札幌、東京、ソウル、ヤクーツク</translation>
    </message>
    <message>
        <source>GMT+09:30 Adelaide, Darwin</source>
        <translation>GMT+09:30 アデレード、ダーウィン</translation>
    </message>
    <message>
        <source>GMT+10:00 Brisbane, Canberra, Melbourne, Sydney, Guam</source>
        <translation>GMT+10:00 ブリスベン、キャンベラ、メルボルン、シドニー、グアム</translation>
    </message>
    <message>
        <source>GMT+10:00 Vladivostok</source>
        <translation>GMT+10:00 ウラジオストク</translation>
    </message>
    <message>
        <source>GMT+11:00 Magadan, Solomon Is., New Caledonia</source>
        <translation>GMT+11:00 マガダン、ソロモン諸島、ニューカレドニア</translation>
    </message>
    <message>
        <source>GMT+12:00 Auckland, Wellington, Fiji, Marshall Is.</source>
        <translation>GMT+12:00 オークランド、ウェリントン、フィジー、マーシャル諸島</translation>
    </message>
    <message>
        <source>GMT+12:00 Kamchatka</source>
        <translation>GMT+12:00 カムチャツカ</translation>
    </message>
    <message>
        <source>GMT+13:00 Nuku&apos;alofa</source>
        <translation>GMT+13:00 ヌクアロファ</translation>
    </message>
</context>
<context>
    <name>UploadingPage</name>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>デバイス設定の適用中に問題が発生しました。
デバイス設定を破棄してもよろしいですか？</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>デバイスに設定を適用しています。このページを離れてもよろしいですか？</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離れる</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Applying settings to cameras</source>
        <translation>カメラに設定を適用中</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>適用失敗</translation>
    </message>
    <message>
        <source>Restarting device(s): %1 s</source>
        <translation>デバイスを再起動中: %1 s</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>適用完了</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>エクスポート済み</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>UserAccount</name>
    <message>
        <source>User account</source>
        <translation>ユーザーアカウント</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>オペレーター</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>閲覧者</translation>
    </message>
    <message>
        <source>Change device password</source>
        <translation>デバイスのパスワードを変更</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Privilege management</source>
        <translation>権限管理</translation>
    </message>
    <message>
        <source>Digital output</source>
        <translation>デジタル出力</translation>
    </message>
    <message>
        <source>PTZ control</source>
        <translation>PTZ制御</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>ストリーム%1</translation>
    </message>
</context>
<context>
    <name>VideoStream</name>
    <message>
        <source>Video quality settings for stream %1</source>
        <translation>ストリーム%1の画質設定</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>高精細</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>フレームサイズ</translation>
    </message>
    <message>
        <source>Maximum frame rate</source>
        <translation>最大フレームレート</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Intra frame period</source>
        <translation>Iフレーム間隔</translation>
    </message>
    <message>
        <source>Smart Stream II</source>
        <translation>Smart Stream II</translation>
    </message>
    <message>
        <source>Dynamic intra frame period</source>
        <translation>動的Iフレーム間隔</translation>
    </message>
    <message>
        <source>Automatically adjust I-frame interval between 1 to 10 seconds</source>
        <translation>Iフレーム間隔を1～10秒の範囲で自動調整</translation>
    </message>
    <message>
        <source>Smart codec</source>
        <translation>スマートコーデック</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>自動追跡</translation>
    </message>
    <message>
        <source>ROI preference</source>
        <translation>ROI優先度</translation>
    </message>
    <message>
        <source>Towards 5 the regions of interest get more of the bit rate and the rest of the picture less; towards -5 the whole picture is kept alike.</source>
        <translation>5に近いほど関心領域に多くのビットレートが割り当てられ、それ以外の領域は少なくなります。-5に近いほど画面全体が均一になります。</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>固定ビットレート</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>固定画質</translation>
    </message>
    <message>
        <source>Smart stream</source>
        <translation>スマートストリーム</translation>
    </message>
    <message>
        <source>Target bit rate</source>
        <translation>目標ビットレート</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>Policy</source>
        <translation>ポリシー</translation>
    </message>
    <message>
        <source>Frame rate priority</source>
        <translation>フレームレート優先</translation>
    </message>
    <message>
        <source>Image quality priority</source>
        <translation>画質優先</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Maximum bit rate</source>
        <translation>最大ビットレート</translation>
    </message>
    <message>
        <source>Foreground quality</source>
        <translation>前景画質</translation>
    </message>
    <message>
        <source>Background quality</source>
        <translation>背景画質</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>WarningBar</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>WarningWindow</name>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ZAPK</name>
    <message>
        <source>Failed to uninstall package from some devices. Are you sure you want to abort?</source>
        <translation>一部のデバイスからパッケージをアンインストールできませんでした。中止してもよろしいですか？</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Uninstalling package from devices. Are you sure you want to leave?</source>
        <translation>デバイスからパッケージをアンインストールしています。このページを離れてもよろしいですか？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離れる</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>検索中</translation>
    </message>
    <message>
        <source>%1 Packages</source>
        <translation>%1 パッケージ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>device(s)</source>
        <translation>台</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Package version</source>
        <translation>パッケージバージョン</translation>
    </message>
    <message>
        <source>Package status</source>
        <translation>パッケージ状態</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall this package?</source>
        <translation>このパッケージをアンインストールしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ZAPKActionBar</name>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>ZAPKAgreementWindow</name>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Trend Micro エンドユーザー使用許諾契約書</translation>
    </message>
    <message>
        <source>Trend Micro IoT Security: End User License Agreement</source>
        <translation>Trend Micro IoT Security: エンドユーザー使用許諾契約書</translation>
    </message>
    <message>
        <source>Please read this agreement carefully before switching the software on. By choosing &quot;Accept&quot; you agree, on behalf of yourself and of the organisation that operates the cameras, to the terms below. If you do not agree, choose &quot;No&quot; and the software stays switched off.</source>
        <translation>ソフトウェアを有効にする前に、本契約をよくお読みください。「同意する」を選択すると、お客様はご自身およびカメラを運用する組織を代表して、以下の条項に同意したものとみなされます。同意しない場合は「いいえ」を選択してください。ソフトウェアは無効のままとなります。</translation>
    </message>
    <message>
        <source>1. Licence</source>
        <translation>1. 使用許諾</translation>
    </message>
    <message>
        <source>You may run the software on the cameras it was installed on, for the protection of those cameras only. You may not copy, modify, reverse engineer or redistribute it, except as the law expressly allows.</source>
        <translation>本ソフトウェアは、インストールされたカメラ上で、当該カメラを保護する目的にのみ使用できます。法律で明示的に認められる場合を除き、本ソフトウェアを複製、改変、リバースエンジニアリング、または再配布することはできません。</translation>
    </message>
    <message>
        <source>2. Security data</source>
        <translation>2. セキュリティデータ</translation>
    </message>
    <message>
        <source>To detect threats the software may send information about suspicious network traffic and files seen by the camera, such as addresses, file fingerprints and event times, to the security service. It does not send video or audio. The information is used to provide and improve the protection.</source>
        <translation>脅威を検出するため、本ソフトウェアは、カメラで確認された不審なネットワークトラフィックやファイルに関する情報 (アドレス、ファイルのフィンガープリント、イベント発生時刻など) をセキュリティサービスに送信する場合があります。映像や音声は送信しません。この情報は、保護機能の提供および改善に使用されます。</translation>
    </message>
    <message>
        <source>3. Signature updates</source>
        <translation>3. シグネチャの更新</translation>
    </message>
    <message>
        <source>The software relies on signature files. Automatic updates need access to the update service; with manual updates you are responsible for installing current signature files in time.</source>
        <translation>本ソフトウェアはシグネチャファイルに依存します。自動更新には更新サービスへのアクセスが必要です。手動更新の場合、最新のシグネチャファイルを適時にインストールする責任はお客様にあります。</translation>
    </message>
    <message>
        <source>4. No warranty</source>
        <translation>4. 無保証</translation>
    </message>
    <message>
        <source>No security software detects every threat. The software is provided as it is, without any warranty that it is free of errors or that it will stop every attack, to the extent the law allows.</source>
        <translation>すべての脅威を検出できるセキュリティソフトウェアは存在しません。本ソフトウェアは、法律で認められる範囲において、エラーがないことやあらゆる攻撃を阻止することを一切保証せず、現状のまま提供されます。</translation>
    </message>
    <message>
        <source>5. Limitation of liability</source>
        <translation>5. 責任の制限</translation>
    </message>
    <message>
        <source>To the extent the law allows, no party is liable for indirect or consequential damages, loss of data or loss of profit arising from the use of the software.</source>
        <translation>法律で認められる範囲において、いずれの当事者も、本ソフトウェアの使用に起因する間接損害、結果的損害、データの損失、または逸失利益について責任を負いません。</translation>
    </message>
    <message>
        <source>6. Ending</source>
        <translation>6. 終了</translation>
    </message>
    <message>
        <source>This agreement ends when you switch the software off and uninstall it from the cameras. Sections 2, 4 and 5 remain in force after it ends.</source>
        <translation>本契約は、お客様がソフトウェアを無効にし、カメラからアンインストールした時点で終了します。第2項、第4項および第5項は、本契約の終了後も引き続き効力を有します。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>同意する</translation>
    </message>
</context>
<context>
    <name>ZAPKCameraSelectWindow</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <translation>中止してもよろしいですか？</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
</context>
<context>
    <name>ZAPKResultBox</name>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Signature version</source>
        <translation>シグネチャバージョン</translation>
    </message>
</context>
<context>
    <name>ZAPKSetupWindow</name>
    <message>
        <source>General settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>シグネチャの更新</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>一括設定</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>デバイス設定をエクスポートしています。
このページを離れてもよろしいですか？</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>デバイスに設定を適用しています。このページを離れてもよろしいですか？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離れる</translation>
    </message>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>デバイス設定の適用中に問題が発生しました。
デバイス設定を破棄してもよろしいですか？</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Enable Package</source>
        <translation>パッケージを有効化</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>デバイスリスト</translation>
    </message>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Trend Micro エンドユーザー使用許諾契約書</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>パッケージ状態の変更失敗</translation>
    </message>
</context>
<context>
    <name>ZAPKStereoBatchPage</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>セッションの有効期限が切れました。しばらくしてから再試行してください</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>ユーザー名/パスワードを確認できませんでした</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>エクスポート失敗</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Export a template from device</source>
        <translation>デバイスからテンプレートをエクスポート</translation>
    </message>
    <message>
        <source>(The ZAPK package version must be later than 3.2.6.5)</source>
        <translation>(ZAPKパッケージのバージョンは3.2.6.5より新しいものが必要です)</translation>
    </message>
    <message>
        <source>The template will only include General configuration and LPR configuration at the moment.</source>
        <translation>現在、テンプレートに含まれるのは一般設定とLPR設定のみです。</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Select a template for setup</source>
        <translation>設定用のテンプレートを選択</translation>
    </message>
    <message>
        <source>Applying</source>
        <translation>適用中</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>適用失敗</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>適用完了</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendExportPage</name>
    <message>
        <source>Export Trend Micro Log</source>
        <translation>Trend Microログのエクスポート</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>ログのエクスポート</translation>
    </message>
    <message>
        <source>Export now</source>
        <translation>今すぐエクスポート</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>エクスポート中</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>エクスポート失敗</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>エクスポート完了</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendUpdatePage</name>
    <message>
        <source>Select File</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>zip files (*.zip)</source>
        <translation>zipファイル (*.zip)</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>シグネチャの更新</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>手動更新</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>デバイスリスト</translation>
    </message>
    <message>
        <source>Select signature file</source>
        <translation>シグネチャファイルを選択</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>更新中</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>Update successfully</source>
        <translation>更新完了</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>適用失敗</translation>
    </message>
</context>
<context>
    <name>ZapkDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Package version</source>
        <translation>パッケージバージョン</translation>
    </message>
</context>
<context>
    <name>ZapkFileDialog</name>
    <message>
        <source>Select File</source>
        <translation>ファイルを選択</translation>
    </message>
</context>
<context>
    <name>ZapkGroupItem</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ZapkUploadPage</name>
    <message>
        <source>Updated successfully</source>
        <translation>更新完了</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>デバイスを更新しています。
このページを離れてもよろしいですか？</translation>
    </message>
    <message>
        <source>Some devices failed to update.
Are you sure you want to abort?</source>
        <translation>一部のデバイスの更新に失敗しました。
中止してもよろしいですか？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離れる</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
</context>
<context>
    <name>ZyrBtnExtendBox</name>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
</TS>
