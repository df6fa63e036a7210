<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ApplyBar</name>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>已导出</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Select template sections</source>
        <translation>选择模板项</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>全部应用</translation>
    </message>
</context>
<context>
    <name>AssignRules</name>
    <message>
        <source>IP addresses is less than selected devices. Add more IP addresses before assigning to selected devices.</source>
        <translation>IP地址数量少于所选设备数量。请先添加更多IP地址，再分配给所选设备。</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>Audio</name>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Settings are not supported by this template</source>
        <translation>此模板不支持该设置</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Microphone source</source>
        <translation>麦克风输入</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内置</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Internal microphone input gain</source>
        <translation>内置麦克风输入增益</translation>
    </message>
    <message>
        <source>External microphone input gain</source>
        <translation>外部麦克风输入增益</translation>
    </message>
    <message>
        <source>Audio type</source>
        <translation>音频类型</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>AAC bit rate</source>
        <translation>AAC码率</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>GSM-AMR bit rate</source>
        <translation>GSM-AMR码率</translation>
    </message>
    <message>
        <source>G.711 mode</source>
        <translation>G.711模式</translation>
    </message>
    <message>
        <source>G.726 bit rate</source>
        <translation>G.726码率</translation>
    </message>
</context>
<context>
    <name>AuthorizeWindow</name>
    <message>
        <source>Authorize %1 device(s) before setup</source>
        <translation>设置前请先授权%1台设备</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>AutoAssign</name>
    <message>
        <source>Unknown failure</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Assign IP to device(s)</source>
        <translation>为设备分配IP</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>正在分配</translation>
    </message>
    <message>
        <source>Failed to assign</source>
        <translation>分配失败</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>已选择</translation>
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
        <translation>IP范围</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>DNS server 1</source>
        <translation>DNS服务器1</translation>
    </message>
    <message>
        <source>DNS server 2</source>
        <translation>DNS服务器2</translation>
    </message>
    <message>
        <source>Only apply to failed case(s)</source>
        <translation>仅应用于失败项</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>新IP</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>All cameras will be applied to the same IP. Are you sure you want to apply?</source>
        <translation>所有摄像机将被设置为相同的IP地址。确定要应用吗？</translation>
    </message>
    <message>
        <source>Assigning IP to devices. Are you sure you want to leave?</source>
        <translation>正在为设备分配IP地址。确定要离开吗？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>BatchSetup</name>
    <message>
        <source>Create a template from camera</source>
        <translation>从摄像机创建模板</translation>
    </message>
    <message>
        <source>Import a template</source>
        <translation>导入模板</translation>
    </message>
</context>
<context>
    <name>CCorvaneTableStatus</name>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>用户名/密码验证失败</translation>
    </message>
    <message>
        <source>Authorized successfully</source>
        <translation>授权成功</translation>
    </message>
    <message>
        <source>Failed to authorize</source>
        <translation>授权失败</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>会话已过期，请稍后重试</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>应用失败</translation>
    </message>
    <message>
        <source>Assigned successfully</source>
        <translation>分配成功</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>文件无效</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>恢复失败</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>重启失败</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>无法将文件写入磁盘</translation>
    </message>
    <message>
        <source>Failed to send CGI command</source>
        <translation>发送CGI命令失败</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>更改软件包状态失败</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>已更改</translation>
    </message>
    <message>
        <source>Not verified: the old password still works</source>
        <translation>未验证：旧密码仍然有效</translation>
    </message>
    <message>
        <source>Not verified: the new password is refused</source>
        <translation>未验证：新密码被拒绝</translation>
    </message>
    <message>
        <source>Refused by the device</source>
        <translation>被设备拒绝</translation>
    </message>
    <message>
        <source>Policy not met</source>
        <translation>不符合策略</translation>
    </message>
    <message>
        <source>Skipped: the current password is refused</source>
        <translation>已跳过：当前密码被拒绝</translation>
    </message>
    <message>
        <source>Failed to change password</source>
        <translation>更改密码失败</translation>
    </message>
</context>
<context>
    <name>CPasswordPolicyCheck</name>
    <message>
        <source>Be between %1-%2 characters with no space</source>
        <translation>长度为%1-%2个字符，不含空格</translation>
    </message>
    <message>
        <source>Include at least one alphabetic character</source>
        <translation>至少包含一个字母</translation>
    </message>
    <message>
        <source>Include at least one of these special characters: %1</source>
        <translation>至少包含一个以下特殊字符：%1</translation>
    </message>
    <message>
        <source>Include at least one numeric character</source>
        <translation>至少包含一个数字</translation>
    </message>
    <message>
        <source>Include at least one uppercase character</source>
        <translation>至少包含一个大写字母</translation>
    </message>
    <message>
        <source>Include at least one lowercase character</source>
        <translation>至少包含一个小写字母</translation>
    </message>
    <message>
        <source>Prohibition of a password that is the same as the username</source>
        <translation>不得与用户名相同</translation>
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
        <translation>未完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Factory restore</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>CGI command</source>
        <translation>CGI 命令</translation>
    </message>
    <message>
        <source>Device list export</source>
        <translation>导出设备列表</translation>
    </message>
    <message>
        <source>Config and debug export</source>
        <translation>导出配置和调试信息</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>批量设置</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>Application packages</source>
        <translation>应用程序包</translation>
    </message>
    <message>
        <source>Application licences</source>
        <translation>应用程序许可证</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Application modules (%1)</source>
        <translation>应用程序模块 (%1)</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>现场报告</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>程序版本</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>生成时间</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>基准固件</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Devices listed: %1</source>
        <translation>列出的设备：%1</translation>
    </message>
    <message>
        <source>Runs in the period: %1</source>
        <translation>该时间段内的运行次数：%1</translation>
    </message>
    <message>
        <source>Devices whose firmware differs from the baseline: %1</source>
        <translation>固件与基准不同的设备：%1</translation>
    </message>
    <message>
        <source>Devices by model</source>
        <translation>按型号统计的设备</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Firmware versions by model</source>
        <translation>按型号统计的固件版本</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>No operation was run in the period.</source>
        <translation>该时间段内未运行任何操作。</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>No device is listed.</source>
        <translation>没有列出任何设备。</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD 卡</translation>
    </message>
    <message>
        <source>baseline %1</source>
        <translation>基准 %1</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>No device failed.</source>
        <translation>没有设备失败。</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Needs its first password</source>
        <translation>需要设置初始密码</translation>
    </message>
    <message>
        <source>IP assignment</source>
        <translation>IP 地址分配</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>授权</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>初始密码</translation>
    </message>
</context>
<context>
    <name>CameraSelectWindow</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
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
        <translation>另存为</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV文件</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <source>Change now</source>
        <translation>立即更改</translation>
    </message>
    <message>
        <source>Changing passwords</source>
        <translation>正在更改密码</translation>
    </message>
    <message>
        <source>Failed to change some passwords</source>
        <translation>部分密码更改失败</translation>
    </message>
    <message>
        <source>Passwords changed successfully</source>
        <translation>密码更改成功</translation>
    </message>
    <message>
        <source>Changing passwords.
Are you sure you want to leave?</source>
        <translation>正在更改密码。
确定要离开吗？</translation>
    </message>
    <message>
        <source>Some passwords were not changed.
Are you sure you want to abort?</source>
        <translation>部分密码未更改。
确定要中止吗？</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>密码不一致</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>无法将文件写入磁盘</translation>
    </message>
</context>
<context>
    <name>CorvaneValidator</name>
    <message>
        <source>Only numbers are allowed:</source>
        <translation>仅允许输入数字：</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-z], [A-Z], [-], [.].
[-] or [.] cannot be the last character</source>
        <translation>允许的字符：[0-9]、[a-z]、[A-Z]、[-]、[.]
最后一个字符不能为[-]或[.]</translation>
    </message>
    <message>
        <source>Port must be an even number</source>
        <translation>端口号必须为偶数</translation>
    </message>
    <message>
        <source>Characters are not allowed: </source>
        <translation>不允许的字符： </translation>
    </message>
    <message>
        <source>Minimum %1 characters are required</source>
        <translation>至少需要%1个字符</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-f], [:]. 
IPv6 address format: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</source>
        <translation>允许的字符：[0-9]、[a-f]、[:] 
IPv6地址格式：2001:0db8:85a3:0042:1000:8a2e:0370:7334</translation>
    </message>
    <message>
        <source>Invalid password format</source>
        <translation>密码格式无效</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CustomizedSettings</name>
    <message>
        <source>Customized settings</source>
        <translation>自定义设置</translation>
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
        <translation>此模板不支持该设置</translation>
    </message>
    <message>
        <source>DI-%1 trigger status</source>
        <translation>DI-%1触发状态</translation>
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
        <translation>DO-%1触发状态</translation>
    </message>
    <message>
        <source>Grounded</source>
        <translation>接地</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开路</translation>
    </message>
</context>
<context>
    <name>DeviceCells</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Detached</source>
        <translation>未插入</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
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
        <translation>固件</translation>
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
        <translation>客户端</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>SD卡状态</translation>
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
        <translation>设备列表</translation>
    </message>
    <message>
        <source>Config and Debug</source>
        <translation>配置与调试</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>现场报告</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>ExportDebugFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>选择输出目录</translation>
    </message>
</context>
<context>
    <name>ExportDebugPage</name>
    <message>
        <source>Export now</source>
        <translation>立即导出</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>正在导出</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>正在导出设备设置。
确定要离开吗？</translation>
    </message>
    <message>
        <source>Failed to export some device settings.
Are you sure you want to abort?</source>
        <translation>部分设备设置导出失败。
确定要中止吗？</translation>
    </message>
</context>
<context>
    <name>ExportDevicesFileDialog</name>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV文件</translation>
    </message>
</context>
<context>
    <name>ExportDevicesPage</name>
    <message>
        <source>Export now</source>
        <translation>立即导出</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>正在导出</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <source>Exporting device list.
Are you sure you want to leave?</source>
        <translation>正在导出设备列表。
确定要离开吗？</translation>
    </message>
    <message>
        <source>Failed to export device list.
Are you sure you want to abort?</source>
        <translation>设备列表导出失败。
确定要中止吗？</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>无法将文件写入磁盘</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV文件</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>固件文件 (*.pkg)</translation>
    </message>
    <message>
        <source>Select firmware to update</source>
        <translation>选择要升级的固件</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>FirmwareDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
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
        <translation>固件</translation>
    </message>
</context>
<context>
    <name>FirmwareFileDialog</name>
    <message>
        <source>Select firmware to update</source>
        <translation>选择要升级的固件</translation>
    </message>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>固件文件 (*.pkg)</translation>
    </message>
</context>
<context>
    <name>FirmwareGroupItem</name>
    <message>
        <source>Updated successfully</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FirmwareNVR</name>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>固件文件 (*.img)</translation>
    </message>
</context>
<context>
    <name>FirmwareNVRGroupPanel</name>
    <message>
        <source>Select firmware to update</source>
        <translation>选择要升级的固件</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Select another file</source>
        <translation>选择其他文件</translation>
    </message>
</context>
<context>
    <name>FirmwarePageFrame</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>固件文件 (*.pkg)</translation>
    </message>
    <message>
        <source>Failed to update some devices.
Are you sure you want to abort?</source>
        <translation>部分设备更新失败。
确定要中止吗？</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>正在更新设备。
确定要离开吗？</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>文件无效</translation>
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
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>GlobalProperty</name>
    <message>
        <source>Version 1.0.0.4</source>
        <translation>版本 1.0.0.4</translation>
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
        <translation>HTTPS安全连接</translation>
    </message>
    <message>
        <source>HTTPS Only</source>
        <translation>仅HTTPS</translation>
    </message>
</context>
<context>
    <name>HostNameAndTime</name>
    <message>
        <source>Host name and time</source>
        <translation>主机名和时间</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>LED indicator</source>
        <translation>LED指示灯</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>系统时间</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>启用夏令时</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>NTP服务器</translation>
    </message>
    <message>
        <source>Updating interval (automatic)</source>
        <translation>更新间隔（自动）</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>每小时</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
</context>
<context>
    <name>ImageSetting</name>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>视频标题</translation>
    </message>
    <message>
        <source>Video orientation</source>
        <translation>视频方向</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Mount type</source>
        <translation>安装方式</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁装</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>落地</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>电源频率</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Day/Night settings</source>
        <translation>日夜设置</translation>
    </message>
    <message>
        <source>Switch to B/W in night mode</source>
        <translation>夜间模式切换为黑白</translation>
    </message>
    <message>
        <source>IR cut filter</source>
        <translation>红外截止滤光片</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>白天</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜晚</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Synchronize with digital input %1</source>
        <translation>与数字输入%1同步</translation>
    </message>
    <message>
        <source>Day mode begin time</source>
        <translation>日间模式开始时间</translation>
    </message>
    <message>
        <source>Day mode end time</source>
        <translation>日间模式结束时间</translation>
    </message>
    <message>
        <source>Light sensor sensitivity</source>
        <translation>光敏传感器灵敏度</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>External IR illuminator in night mode</source>
        <translation>夜间模式使用外部红外灯</translation>
    </message>
    <message>
        <source>IR LED</source>
        <translation>红外LED</translation>
    </message>
</context>
<context>
    <name>ImportFileDialog</name>
    <message>
        <source>Import a template</source>
        <translation>导入模板</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV文件</translation>
    </message>
    <message>
        <source>Select device list to import</source>
        <translation>选择要导入的设备列表</translation>
    </message>
</context>
<context>
    <name>ImportingBlock</name>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>No device pack installed</source>
        <translation>未安装设备包</translation>
    </message>
    <message>
        <source>Device pack </source>
        <translation>设备包 </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>Create a template</source>
        <translation>创建模板</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Apply the template to devices</source>
        <translation>将模板应用到设备</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>用户名/密码验证失败</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>会话已过期，请稍后重试</translation>
    </message>
    <message>
        <source>Failed to create from camera</source>
        <translation>从摄像机创建失败</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Device optimization</source>
        <translation>设备优化</translation>
    </message>
</context>
<context>
    <name>IpRange</name>
    <message>
        <source>about 1 minute</source>
        <translation>约1分钟</translation>
    </message>
    <message>
        <source>about 3 minutes</source>
        <translation>约3分钟</translation>
    </message>
    <message>
        <source>over 3 minutes</source>
        <translation>超过3分钟</translation>
    </message>
    <message>
        <source>- Notice -</source>
        <translation>- 提示 -</translation>
    </message>
    <message>
        <source>The IP range you choose contains more than 1000,000 devices. Please try a smaller range and search again.</source>
        <translation>所选IP范围包含超过1,000,000台设备。请缩小范围后重新搜索。</translation>
    </message>
    <message>
        <source>It will takes %1 to search the IP range (%2 devices) you assigned.</source>
        <translation>搜索您指定的IP范围（%2台设备）需要%1。</translation>
    </message>
</context>
<context>
    <name>IpRangeBox</name>
    <message>
        <source>Enter IP range</source>
        <translation>输入IP范围</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>To</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Remove ending range</source>
        <translation>删除结束范围</translation>
    </message>
    <message>
        <source>Add ending range</source>
        <translation>添加结束范围</translation>
    </message>
    <message>
        <source>Enter Specific IP range. For example: </source>
        <translation>输入指定IP范围。例如： </translation>
    </message>
    <message>
        <source>Use asterisk to specify the range. For example </source>
        <translation>使用星号指定范围。例如： </translation>
    </message>
</context>
<context>
    <name>ItemDetailButton</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>设备列表</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Select license</source>
        <translation>选择许可证</translation>
    </message>
    <message>
        <source>Updating license...</source>
        <translation>正在更新许可证...</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Unable to apply file(s) to device(s). Upload another file and try again</source>
        <translation>无法将文件应用到设备。请上传其他文件后重试</translation>
    </message>
    <message>
        <source>License files</source>
        <translation>许可证文件</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>更新失败</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>The device already exists.</source>
        <translation>设备已存在。</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>会话已过期，请稍后重试</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Failed to import</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Authorize all</source>
        <translation>全部授权</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>授权</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>IP/Domain name</source>
        <translation>IP/域名</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Import devices from device list</source>
        <translation>从设备列表导入设备</translation>
    </message>
    <message>
        <source>Enter IP range</source>
        <translation>输入IP范围</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>IP范围</translation>
    </message>
    <message>
        <source>Search with IP range</source>
        <translation>按IP范围搜索</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>NVR only</source>
        <translation>仅NVR</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>所有设备</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>MainPageStatusBar</name>
    <message>
        <source>selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>device(s) found</source>
        <translation>台设备已找到</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>正在停止</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Upload firmware</source>
        <translation>上传固件</translation>
    </message>
    <message>
        <source>Update licenses</source>
        <translation>更新许可证</translation>
    </message>
    <message>
        <source>Update packages</source>
        <translation>更新软件包</translation>
    </message>
    <message>
        <source>Restore devices</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Restart devices</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>Change passwords</source>
        <translation>更改密码</translation>
    </message>
</context>
<context>
    <name>MoreButton</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>收起</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Motion detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>窗口名称</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Pixel image(percentage)</source>
        <translation>像素比例 (%)</translation>
    </message>
</context>
<context>
    <name>MulticastStream</name>
    <message>
        <source>Multicast settings for stream %1</source>
        <translation>码流%1组播设置</translation>
    </message>
    <message>
        <source>Always multicast</source>
        <translation>始终组播</translation>
    </message>
    <message>
        <source>Multicast group address</source>
        <translation>组播地址</translation>
    </message>
    <message>
        <source>Multicast video port</source>
        <translation>组播视频端口</translation>
    </message>
    <message>
        <source>Multicast audio port</source>
        <translation>组播音频端口</translation>
    </message>
    <message>
        <source>Multicast TTL</source>
        <translation>组播TTL</translation>
    </message>
</context>
<context>
    <name>NaviView</name>
    <message>
        <source>Main</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Batch camera setup</source>
        <translation>摄像机批量设置</translation>
    </message>
    <message>
        <source>Assign IP automatically</source>
        <translation>自动分配IP</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Export device list and debug report</source>
        <translation>导出设备列表和调试报告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>NetworkTypeAndPort</name>
    <message>
        <source>Network type &amp; port</source>
        <translation>网络类型和端口</translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>UPnP Presentation</source>
        <translation>UPnP展示</translation>
    </message>
    <message>
        <source>Port forwarding</source>
        <translation>端口转发</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>IPv6设置</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Manually setup the IPv6 IP</source>
        <translation>手动设置IPv6地址</translation>
    </message>
    <message>
        <source>IP(optional)</source>
        <translation>IP（可选）</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>前缀长度</translation>
    </message>
    <message>
        <source>Gateway(optional)</source>
        <translation>网关（可选）</translation>
    </message>
    <message>
        <source>DNS server(Optional)</source>
        <translation>DNS服务器（可选）</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <translation>HTTPS端口</translation>
    </message>
    <message>
        <source>Two way audio port</source>
        <translation>双向音频端口</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>FTP端口</translation>
    </message>
</context>
<context>
    <name>OpenFolderButton</name>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>OperationPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>Select package</source>
        <translation>选择软件包</translation>
    </message>
    <message>
        <source>Opening package file</source>
        <translation>正在打开软件包文件</translation>
    </message>
    <message>
        <source>  Updating</source>
        <translation>  正在更新</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>gz files</source>
        <translation>gz文件</translation>
    </message>
</context>
<context>
    <name>PasswordHintWindow</name>
    <message>
        <source>Password must:</source>
        <translation>密码必须：</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>密码强度：</translation>
    </message>
</context>
<context>
    <name>PasswordPolicyPager</name>
    <message>
        <source>Password policy of %1 (%2 device(s))</source>
        <translation>%1 的密码策略（%2 台设备）</translation>
    </message>
</context>
<context>
    <name>PasswordSettingWindow</name>
    <message>
        <source>Set up new password for %1 device(s) with new firmware</source>
        <translation>为%1台新固件设备设置新密码</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>密码不一致</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>全部应用</translation>
    </message>
</context>
<context>
    <name>PendingPage</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>此页面暂不可用。</translation>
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
        <translation>此模板不支持该设置</translation>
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
        <translation>实时视频</translation>
    </message>
    <message>
        <source>Live audio</source>
        <translation>实时音频</translation>
    </message>
    <message>
        <source>Event/Alarm</source>
        <translation>事件/报警</translation>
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
        <translation>更多设置</translation>
    </message>
</context>
<context>
    <name>QuestionCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>QuestionDualCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>QuestionRootPasswordInputBox</name>
    <message>
        <source>Password must:</source>
        <translation>密码必须：</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>密码强度：</translation>
    </message>
</context>
<context>
    <name>QuestionTabSwitcher</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Select devices with the same model to set up this section</source>
        <translation>请选择相同型号的设备来设置此部分</translation>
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
        <translation>立即重启</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>正在重启</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>重启失败</translation>
    </message>
    <message>
        <source>Restarted successfully</source>
        <translation>重启成功</translation>
    </message>
    <message>
        <source>Restarting devices.
Are you sure you want to leave?</source>
        <translation>正在重启设备。
确定要离开吗？</translation>
    </message>
    <message>
        <source>Some devices failed to restart.
Are you sure you want to abort?</source>
        <translation>部分设备重启失败。
确定要中止吗？</translation>
    </message>
    <message>
        <source>Selected cameras will be restarted. Are you sure you want to restart?</source>
        <translation>所选摄像机将重启。确定要重启吗？</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
</context>
<context>
    <name>RestorePage</name>
    <message>
        <source>Restore now</source>
        <translation>立即恢复</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>正在恢复</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>恢复失败</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>恢复成功</translation>
    </message>
    <message>
        <source>Restoring devices.
Are you sure you want to leave?</source>
        <translation>正在恢复设备。
确定要离开吗？</translation>
    </message>
    <message>
        <source>Some devices failed to restore.
Are you sure you want to abort?</source>
        <translation>部分设备恢复失败。
确定要中止吗？</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Custom language</source>
        <translation>自定义语言</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Focus position</source>
        <translation>聚焦位置</translation>
    </message>
    <message>
        <source>Lens configuration</source>
        <translation>镜头配置</translation>
    </message>
    <message>
        <source>Select exceptions for restoring to factory default:</source>
        <translation>选择恢复出厂设置时保留的项目：</translation>
    </message>
    <message>
        <source>Selected cameras will be restored. Are you sure you want to restore?</source>
        <translation>所选摄像机将恢复出厂设置。确定要恢复吗？</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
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
        <translation>读写团体名</translation>
    </message>
    <message>
        <source>Read only community</source>
        <translation>只读团体名</translation>
    </message>
    <message>
        <source>SNMPv3</source>
        <translation>SNMPv3</translation>
    </message>
    <message>
        <source>Read only security name</source>
        <translation>只读安全名</translation>
    </message>
    <message>
        <source>Read/Write security name</source>
        <translation>读写安全名</translation>
    </message>
</context>
<context>
    <name>SectionWindow</name>
    <message>
        <source>Select template sections to be applied</source>
        <translation>选择要应用的模板项</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SendCgiDialog</name>
    <message>
        <source>Send Cgi command</source>
        <translation>发送CGI命令</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Failed to send cgi command</source>
        <translation>发送CGI命令失败</translation>
    </message>
    <message>
        <source>Send Cgi command now</source>
        <translation>立即发送CGI命令</translation>
    </message>
    <message>
        <source>Sending Cgi command</source>
        <translation>正在发送CGI命令</translation>
    </message>
    <message>
        <source>Send Cgi command successfully</source>
        <translation>CGI命令发送成功</translation>
    </message>
    <message>
        <source>Write response to file</source>
        <translation>将响应写入文件</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Host name and time</source>
        <translation>主机名和时间</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>用户账户</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Network type &amp; port</source>
        <translation>网络类型和端口</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Streaming protocols</source>
        <translation>流媒体协议</translation>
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
        <translation>图像</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>DI, DO</source>
        <translation>DI, DO</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>自定义设置</translation>
    </message>
    <message>
        <source>Template setup will be applied to selected cameras. Are you sure you want to apply?</source>
        <translation>模板设置将应用到所选摄像机。确定要应用吗？</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>全部应用</translation>
    </message>
    <message>
        <source>Current template will be deleted. Are you sure you want to abort?</source>
        <translation>当前模板将被删除。确定要中止吗？</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>This template holds a device root password. Keep its file private.</source>
        <translation>此模板包含设备的 root 密码。请妥善保管其文件，勿让他人访问。</translation>
    </message>
</context>
<context>
    <name>SiteReportBaselineDialog</name>
    <message>
        <source>Select a firmware baseline</source>
        <translation>选择基准固件</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV文件</translation>
    </message>
</context>
<context>
    <name>SiteReportFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>选择输出目录</translation>
    </message>
</context>
<context>
    <name>SiteReportPage</name>
    <message>
        <source>This session</source>
        <translation>本次会话</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>从 – 到</translation>
    </message>
    <message>
        <source>Enter the name of the site.</source>
        <translation>请输入现场名称。</translation>
    </message>
    <message>
        <source>Enter both dates as year-month-day (2026-03-10), the first not after the last.</source>
        <translation>请以 年-月-日 (2026-03-10) 格式输入两个日期，开始日期不得晚于结束日期。</translation>
    </message>
    <message>
        <source>Select an output directory</source>
        <translation>选择输出目录</translation>
    </message>
    <message>
        <source>A report is being written.</source>
        <translation>正在生成报告。</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>无法将文件写入磁盘</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>现场名称</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Who did the work</source>
        <translation>施工人员</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>基准固件</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Write report</source>
        <translation>生成报告</translation>
    </message>
    <message>
        <source>Writing the report</source>
        <translation>正在生成报告</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>报告已生成：%1</translation>
    </message>
    <message>
        <source>A PDF, an HTML page and a JSON file, named after the site and the day.</source>
        <translation>一个 PDF、一个 HTML 页面和一个 JSON 文件，以现场名称和日期命名。</translation>
    </message>
    <message>
        <source>The file holds no model with a firmware version.</source>
        <translation>该文件不包含任何带固件版本的型号。</translation>
    </message>
</context>
<context>
    <name>SnmpAccount</name>
    <message>
        <source>Authentication type</source>
        <translation>认证类型</translation>
    </message>
    <message>
        <source>Authentication password</source>
        <translation>认证密码</translation>
    </message>
    <message>
        <source>Encryption password</source>
        <translation>加密密码</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Preparing network adapters</source>
        <translation>正在准备网络适配器</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
</context>
<context>
    <name>StreamingProtocols</name>
    <message>
        <source>Streaming protocols</source>
        <translation>流媒体协议</translation>
    </message>
    <message>
        <source>HTTP streaming</source>
        <translation>HTTP流</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>认证</translation>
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
        <translation>HTTP端口1</translation>
    </message>
    <message>
        <source>HTTP port 2</source>
        <translation>HTTP端口2</translation>
    </message>
    <message>
        <source>Access name</source>
        <translation>访问名称</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>码流%1</translation>
    </message>
    <message>
        <source>RTSP streaming</source>
        <translation>RTSP流</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>RTSP port</source>
        <translation>RTSP端口</translation>
    </message>
    <message>
        <source>RTP port for video</source>
        <translation>视频RTP端口</translation>
    </message>
    <message>
        <source>RTP port for audio</source>
        <translation>音频RTP端口</translation>
    </message>
</context>
<context>
    <name>TableBox</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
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
        <translation>失败</translation>
    </message>
    <message>
        <source>Failed to uninstall</source>
        <translation>卸载失败</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>用户名/密码验证失败</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>会话已过期，请稍后重试</translation>
    </message>
    <message>
        <source>Unsupported Version</source>
        <translation>不支持的版本</translation>
    </message>
</context>
<context>
    <name>TimeZones</name>
    <message>
        <source>GMT-12:00 Eniwetok, Kwajalein</source>
        <translation>GMT-12:00 埃尼威托克、夸贾林</translation>
    </message>
    <message>
        <source>GMT-11:00 Midway Island, Samoa</source>
        <translation>GMT-11:00 中途岛、萨摩亚</translation>
    </message>
    <message>
        <source>GMT-10:00 Hawaii</source>
        <translation>GMT-10:00 夏威夷</translation>
    </message>
    <message>
        <source>GMT-09:00 Alaska</source>
        <translation>GMT-09:00 阿拉斯加</translation>
    </message>
    <message>
        <source>GMT-08:00 Las Vegas, San Francisco, Vancouver</source>
        <translation>GMT-08:00 拉斯维加斯、旧金山、温哥华</translation>
    </message>
    <message>
        <source>GMT-07:00 Mountain Time, Denver</source>
        <translation>GMT-07:00 山地时间、丹佛</translation>
    </message>
    <message>
        <source>GMT-07:00 Arizona</source>
        <translation>GMT-07:00 亚利桑那</translation>
    </message>
    <message>
        <source>GMT-06:00 Central Time (US and Canada)</source>
        <translation>GMT-06:00 中部时间（美国和加拿大）</translation>
    </message>
    <message>
        <source>GMT-06:00 Mexico City</source>
        <translation>GMT-06:00 墨西哥城</translation>
    </message>
    <message>
        <source>GMT-06:00 Saskatchewan</source>
        <translation>GMT-06:00 萨斯喀彻温</translation>
    </message>
    <message>
        <source>GMT-05:00 Eastern Time, New York, Toronto</source>
        <translation>GMT-05:00 东部时间、纽约、多伦多</translation>
    </message>
    <message>
        <source>GMT-05:00 Bogota, Lima, Quito, Indiana</source>
        <translation>GMT-05:00 波哥大、利马、基多、印第安纳</translation>
    </message>
    <message>
        <source>GMT-04:30 Caracas</source>
        <translation>GMT-04:30 加拉加斯</translation>
    </message>
    <message>
        <source>GMT-04:00 Atlantic Time(Canada), La Paz</source>
        <translation>GMT-04:00 大西洋时间（加拿大）、拉巴斯</translation>
    </message>
    <message>
        <source>GMT-03:30 Newfoundland</source>
        <translation>GMT-03:30 纽芬兰</translation>
    </message>
    <message>
        <source>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Greenland, Sao Paulo, Santiago</source>
        <translation>GMT-03:00 巴西利亚、布宜诺斯艾利斯、乔治敦、格陵兰、圣保罗、圣地亚哥</translation>
    </message>
    <message>
        <source>GMT-02:00 Mid-Atlantic</source>
        <translation>GMT-02:00 大西洋中部</translation>
    </message>
    <message>
        <source>GMT-01:00 Azores, Cape Verde Is.</source>
        <translation>GMT-01:00 亚速尔群岛、佛得角群岛</translation>
    </message>
    <message>
        <source>GMT Casablanca, Greenwich Mean Time:Dublin, Edinburgh, Lisbon, London</source>
        <translation>GMT 卡萨布兰卡、格林尼治标准时间: 都柏林、爱丁堡、里斯本、伦敦</translation>
    </message>
    <message>
        <source>GMT+01:00 Amsterdam, Berlin, Rome, Stockholm, Vienna, Madrid, Paris</source>
        <translation>GMT+01:00 阿姆斯特丹、柏林、罗马、斯德哥尔摩、维也纳、马德里、巴黎</translation>
    </message>
    <message>
        <source>GMT+01:00 Warsaw, Budapest, Bern</source>
        <translation>GMT+01:00 华沙、布达佩斯、伯尔尼</translation>
    </message>
    <message>
        <source>GMT+02:00 Athens, Helsinki, Istanbul, Riga</source>
        <translation>GMT+02:00 雅典、赫尔辛基、伊斯坦布尔、里加</translation>
    </message>
    <message>
        <source>GMT+02:00 Cairo</source>
        <translation>GMT+02:00 开罗</translation>
    </message>
    <message>
        <source>GMT+02:00 Lebanon</source>
        <translation>GMT+02:00 黎巴嫩</translation>
    </message>
    <message>
        <source>GMT+02:00 Israel</source>
        <translation>GMT+02:00 以色列</translation>
    </message>
    <message>
        <source>GMT+03:00 Baghdad, Kuwait, Riyadh, Nairobi</source>
        <translation>GMT+03:00 巴格达、科威特、利雅得、内罗毕</translation>
    </message>
    <message>
        <source>GMT+03:00 Iraq, Minsk, Moscow</source>
        <translation>GMT+03:00 伊拉克、明斯克、莫斯科</translation>
    </message>
    <message>
        <source>GMT+03:30 Tehran</source>
        <translation>GMT+03:30 德黑兰</translation>
    </message>
    <message>
        <source>GMT+04:00 Abu Dhabi, Muscat, Baku, Tbilisi, Yerevan, St. Petersburg</source>
        <translation>GMT+04:00 阿布扎比、马斯喀特、巴库、第比利斯、埃里温、圣彼得堡</translation>
    </message>
    <message>
        <source>GMT+04:30 Kabul</source>
        <translation>GMT+04:30 喀布尔</translation>
    </message>
    <message>
        <source>GMT+05:00 Islamabad, Karachi, Tashkent, Ekaterinburg</source>
        <translation>GMT+05:00 伊斯兰堡、卡拉奇、塔什干、叶卡捷琳堡</translation>
    </message>
    <message>
        <source>GMT+05:30 Calcutta, Chennai, Mumbai, New Delhi</source>
        <translation>GMT+05:30 加尔各答、金奈、孟买、新德里</translation>
    </message>
    <message>
        <source>GMT+05:45 Kathmandu</source>
        <translation>GMT+05:45 加德满都</translation>
    </message>
    <message>
        <source>GMT+06:00 Almaty, Astana, Dhaka, Sri Jayewardenepura, Novosibirsk</source>
        <translation>GMT+06:00 阿拉木图、阿斯塔纳、达卡、斯里贾亚瓦德纳普拉、新西伯利亚</translation>
    </message>
    <message>
        <source>GMT+06:30 Rangoon</source>
        <translation>GMT+06:30 仰光</translation>
    </message>
    <message>
        <source>GMT+07:00 Bangkok, Hanoi, Jakarta, Krasnoyarsk</source>
        <translation>GMT+07:00 曼谷、河内、雅加达、克拉斯诺亚尔斯克</translation>
    </message>
    <message>
        <source>GMT+08:00 Beijing, Chongqing, Hong Kong, Kuala Lumpur, Singapore, Taipei</source>
        <translation>GMT+08:00 北京、重庆、香港、吉隆坡、新加坡、台北</translation>
    </message>
    <message>
        <source>GMT+09:00 Osaka, Sapporo, Tokyo, Seoul, Yakutsk</source>
        <translation>GMT+09:00 大阪、札幌、东京、首尔、雅库茨克</translation>
    </message>
    <message>
        <source>GMT+09:30 Adelaide, Darwin</source>
        <translation>GMT+09:30 阿德莱德、达尔文</translation>
    </message>
    <message>
        <source>GMT+10:00 Brisbane, Canberra, Melbourne, Sydney, Guam</source>
        <translation>GMT+10:00 布里斯班、堪培拉、墨尔本、悉尼、关岛</translation>
    </message>
    <message>
        <source>GMT+10:00 Vladivostok</source>
        <translation>GMT+10:00 符拉迪沃斯托克</translation>
    </message>
    <message>
        <source>GMT+11:00 Magadan, Solomon Is., New Caledonia</source>
        <translation>GMT+11:00 马加丹、所罗门群岛、新喀里多尼亚</translation>
    </message>
    <message>
        <source>GMT+12:00 Auckland, Wellington, Fiji, Marshall Is.</source>
        <translation>GMT+12:00 奥克兰、惠灵顿、斐济、马绍尔群岛</translation>
    </message>
    <message>
        <source>GMT+12:00 Kamchatka</source>
        <translation>GMT+12:00 堪察加</translation>
    </message>
    <message>
        <source>GMT+13:00 Nuku&apos;alofa</source>
        <translation>GMT+13:00 努库阿洛法</translation>
    </message>
</context>
<context>
    <name>UploadingPage</name>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>应用设备设置时出现问题。
确定要放弃设备设置吗？</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>正在将设置应用到设备。确定要离开吗？</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Applying settings to cameras</source>
        <translation>正在将设置应用到摄像机</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>应用失败</translation>
    </message>
    <message>
        <source>Restarting device(s): %1 s</source>
        <translation>正在重启设备：%1 s</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>应用成功</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>已导出</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>UserAccount</name>
    <message>
        <source>User account</source>
        <translation>用户账户</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>观看者</translation>
    </message>
    <message>
        <source>Change device password</source>
        <translation>修改设备密码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>密码不一致</translation>
    </message>
    <message>
        <source>Privilege management</source>
        <translation>权限管理</translation>
    </message>
    <message>
        <source>Digital output</source>
        <translation>数字输出</translation>
    </message>
    <message>
        <source>PTZ control</source>
        <translation>PTZ控制</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>码流%1</translation>
    </message>
</context>
<context>
    <name>VideoStream</name>
    <message>
        <source>Video quality settings for stream %1</source>
        <translation>码流%1视频质量设置</translation>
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
        <translation>标准</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>精细</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>极佳</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Maximum frame rate</source>
        <translation>最大帧率</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Intra frame period</source>
        <translation>I帧间隔</translation>
    </message>
    <message>
        <source>Smart Stream II</source>
        <translation>Smart Stream II</translation>
    </message>
    <message>
        <source>Dynamic intra frame period</source>
        <translation>动态I帧间隔</translation>
    </message>
    <message>
        <source>Automatically adjust I-frame interval between 1 to 10 seconds</source>
        <translation>在1到10秒之间自动调整I帧间隔</translation>
    </message>
    <message>
        <source>Smart codec</source>
        <translation>智能编码</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>自动跟踪</translation>
    </message>
    <message>
        <source>ROI preference</source>
        <translation>ROI偏好</translation>
    </message>
    <message>
        <source>Towards 5 the regions of interest get more of the bit rate and the rest of the picture less; towards -5 the whole picture is kept alike.</source>
        <translation>越接近5，感兴趣区域分配的码率越多，其余画面越少；越接近-5，整个画面的码率分配越均衡。</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>视频质量</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>固定码率</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>固定质量</translation>
    </message>
    <message>
        <source>Smart stream</source>
        <translation>智能码流</translation>
    </message>
    <message>
        <source>Target bit rate</source>
        <translation>目标码率</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>Policy</source>
        <translation>策略</translation>
    </message>
    <message>
        <source>Frame rate priority</source>
        <translation>帧率优先</translation>
    </message>
    <message>
        <source>Image quality priority</source>
        <translation>画质优先</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Maximum bit rate</source>
        <translation>最大码率</translation>
    </message>
    <message>
        <source>Foreground quality</source>
        <translation>前景质量</translation>
    </message>
    <message>
        <source>Background quality</source>
        <translation>背景质量</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>WarningBar</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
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
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZAPK</name>
    <message>
        <source>Failed to uninstall package from some devices. Are you sure you want to abort?</source>
        <translation>部分设备卸载软件包失败。确定要中止吗？</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Uninstalling package from devices. Are you sure you want to leave?</source>
        <translation>正在从设备卸载软件包。确定要离开吗？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>%1 Packages</source>
        <translation>%1个软件包</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>device(s)</source>
        <translation>台设备</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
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
        <translation>软件包版本</translation>
    </message>
    <message>
        <source>Package status</source>
        <translation>软件包状态</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall this package?</source>
        <translation>确定要卸载此软件包吗？</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZAPKActionBar</name>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>ZAPKAgreementWindow</name>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Trend Micro 最终用户许可协议</translation>
    </message>
    <message>
        <source>Trend Micro IoT Security: End User License Agreement</source>
        <translation>Trend Micro IoT Security：最终用户许可协议</translation>
    </message>
    <message>
        <source>Please read this agreement carefully before switching the software on. By choosing &quot;Accept&quot; you agree, on behalf of yourself and of the organisation that operates the cameras, to the terms below. If you do not agree, choose &quot;No&quot; and the software stays switched off.</source>
        <translation>启用本软件前，请仔细阅读本协议。选择“接受”即表示您代表您本人及运营这些摄像机的组织同意以下条款。如果您不同意，请选择“否”，软件将保持关闭状态。</translation>
    </message>
    <message>
        <source>1. Licence</source>
        <translation>1. 许可</translation>
    </message>
    <message>
        <source>You may run the software on the cameras it was installed on, for the protection of those cameras only. You may not copy, modify, reverse engineer or redistribute it, except as the law expressly allows.</source>
        <translation>您仅可在安装了本软件的摄像机上运行本软件，且仅用于保护这些摄像机。除法律明确允许的情况外，您不得复制、修改、反向工程或再分发本软件。</translation>
    </message>
    <message>
        <source>2. Security data</source>
        <translation>2. 安全数据</translation>
    </message>
    <message>
        <source>To detect threats the software may send information about suspicious network traffic and files seen by the camera, such as addresses, file fingerprints and event times, to the security service. It does not send video or audio. The information is used to provide and improve the protection.</source>
        <translation>为检测威胁，本软件可能会将摄像机发现的可疑网络流量和文件的相关信息（如地址、文件指纹和事件时间）发送至安全服务。本软件不会发送视频或音频。这些信息用于提供和改进防护。</translation>
    </message>
    <message>
        <source>3. Signature updates</source>
        <translation>3. 特征码更新</translation>
    </message>
    <message>
        <source>The software relies on signature files. Automatic updates need access to the update service; with manual updates you are responsible for installing current signature files in time.</source>
        <translation>本软件依赖特征码文件。自动更新需要访问更新服务；如采用手动更新，您有责任及时安装最新的特征码文件。</translation>
    </message>
    <message>
        <source>4. No warranty</source>
        <translation>4. 不提供担保</translation>
    </message>
    <message>
        <source>No security software detects every threat. The software is provided as it is, without any warranty that it is free of errors or that it will stop every attack, to the extent the law allows.</source>
        <translation>没有任何安全软件能够检测所有威胁。在法律允许的范围内，本软件按“现状”提供，不对其没有错误或能够阻止所有攻击作任何担保。</translation>
    </message>
    <message>
        <source>5. Limitation of liability</source>
        <translation>5. 责任限制</translation>
    </message>
    <message>
        <source>To the extent the law allows, no party is liable for indirect or consequential damages, loss of data or loss of profit arising from the use of the software.</source>
        <translation>在法律允许的范围内，任何一方均不对因使用本软件而产生的间接或后果性损害、数据丢失或利润损失承担责任。</translation>
    </message>
    <message>
        <source>6. Ending</source>
        <translation>6. 终止</translation>
    </message>
    <message>
        <source>This agreement ends when you switch the software off and uninstall it from the cameras. Sections 2, 4 and 5 remain in force after it ends.</source>
        <translation>当您关闭本软件并将其从摄像机上卸载时，本协议即告终止。第2、4、5条在本协议终止后继续有效。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
</context>
<context>
    <name>ZAPKCameraSelectWindow</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <translation>确定要中止吗？</translation>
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
        <translation>状态</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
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
        <translation>特征码版本</translation>
    </message>
</context>
<context>
    <name>ZAPKSetupWindow</name>
    <message>
        <source>General settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>更新特征码</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>批量设置</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>正在导出设备设置。
确定要离开吗？</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>正在将设置应用到设备。确定要离开吗？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>应用设备设置时出现问题。
确定要放弃设备设置吗？</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Enable Package</source>
        <translation>启用软件包</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>Trend Micro 最终用户许可协议</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>更改软件包状态失败</translation>
    </message>
</context>
<context>
    <name>ZAPKStereoBatchPage</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>会话已过期，请稍后重试</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>用户名/密码验证失败</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Export a template from device</source>
        <translation>从设备导出模板</translation>
    </message>
    <message>
        <source>(The ZAPK package version must be later than 3.2.6.5)</source>
        <translation>（ZAPK软件包版本必须高于3.2.6.5）</translation>
    </message>
    <message>
        <source>The template will only include General configuration and LPR configuration at the moment.</source>
        <translation>目前模板仅包含常规配置和LPR配置。</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Select a template for setup</source>
        <translation>选择用于设置的模板</translation>
    </message>
    <message>
        <source>Applying</source>
        <translation>正在应用</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>应用失败</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>应用成功</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendExportPage</name>
    <message>
        <source>Export Trend Micro Log</source>
        <translation>导出Trend Micro日志</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Export now</source>
        <translation>立即导出</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>正在导出</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendUpdatePage</name>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>zip files (*.zip)</source>
        <translation>zip文件 (*.zip)</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>更新特征码</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>手动更新</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>Select signature file</source>
        <translation>选择特征码文件</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Update successfully</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>应用失败</translation>
    </message>
</context>
<context>
    <name>ZapkDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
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
        <translation>软件包版本</translation>
    </message>
</context>
<context>
    <name>ZapkFileDialog</name>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
</context>
<context>
    <name>ZapkGroupItem</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZapkUploadPage</name>
    <message>
        <source>Updated successfully</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>正在更新设备。
确定要离开吗？</translation>
    </message>
    <message>
        <source>Some devices failed to update.
Are you sure you want to abort?</source>
        <translation>部分设备更新失败。
确定要中止吗？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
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
        <translation>应用</translation>
    </message>
</context>
</TS>
