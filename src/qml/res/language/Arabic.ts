<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>ApplyBar</name>
    <message>
        <source>Abort</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>تم التصدير</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Select template sections</source>
        <translation>تحديد أقسام القالب</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>تطبيق الكل</translation>
    </message>
</context>
<context>
    <name>AssignRules</name>
    <message>
        <source>IP addresses is less than selected devices. Add more IP addresses before assigning to selected devices.</source>
        <translation>عدد عناوين IP أقل من عدد الأجهزة المحددة. أضف مزيدًا من عناوين IP قبل تعيينها للأجهزة المحددة.</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>Audio</name>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Settings are not supported by this template</source>
        <translation>هذا القالب لا يدعم هذه الإعدادات</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Microphone source</source>
        <translation>مصدر الميكروفون</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>داخلي</translation>
    </message>
    <message>
        <source>External</source>
        <translation>خارجي</translation>
    </message>
    <message>
        <source>Internal microphone input gain</source>
        <translation>كسب إدخال الميكروفون الداخلي</translation>
    </message>
    <message>
        <source>External microphone input gain</source>
        <translation>كسب إدخال الميكروفون الخارجي</translation>
    </message>
    <message>
        <source>Audio type</source>
        <translation>نوع الصوت</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>AAC bit rate</source>
        <translation>معدل بت AAC</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>GSM-AMR bit rate</source>
        <translation>معدل بت GSM-AMR</translation>
    </message>
    <message>
        <source>G.711 mode</source>
        <translation>وضع G.711</translation>
    </message>
    <message>
        <source>G.726 bit rate</source>
        <translation>معدل بت G.726</translation>
    </message>
</context>
<context>
    <name>AuthorizeWindow</name>
    <message>
        <source>Authorize %1 device(s) before setup</source>
        <translation>يجب تخويل الأجهزة (%1) قبل الإعداد</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>AutoAssign</name>
    <message>
        <source>Unknown failure</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Assign IP to device(s)</source>
        <translation>تعيين IP للأجهزة</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>جارٍ التعيين</translation>
    </message>
    <message>
        <source>Failed to assign</source>
        <translation>فشل التعيين</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP ثابت</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>نطاق IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>قناع الشبكة الفرعية</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>البوابة</translation>
    </message>
    <message>
        <source>DNS server 1</source>
        <translation>خادم DNS 1</translation>
    </message>
    <message>
        <source>DNS server 2</source>
        <translation>خادم DNS 2</translation>
    </message>
    <message>
        <source>Only apply to failed case(s)</source>
        <translation>التطبيق على الحالات الفاشلة فقط</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>IP الجديد</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>All cameras will be applied to the same IP. Are you sure you want to apply?</source>
        <translation>سيتم تعيين عنوان IP نفسه لجميع الكاميرات. هل تريد بالتأكيد التطبيق؟</translation>
    </message>
    <message>
        <source>Assigning IP to devices. Are you sure you want to leave?</source>
        <translation>جارٍ تعيين عناوين IP للأجهزة. هل تريد بالتأكيد المغادرة؟</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
</context>
<context>
    <name>BatchSetup</name>
    <message>
        <source>Create a template from camera</source>
        <translation>إنشاء قالب من الكاميرا</translation>
    </message>
    <message>
        <source>Import a template</source>
        <translation>استيراد قالب</translation>
    </message>
</context>
<context>
    <name>CCorvaneTableStatus</name>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>فشل التحقق من اسم المستخدم/كلمة المرور</translation>
    </message>
    <message>
        <source>Authorized successfully</source>
        <translation>تم التخويل بنجاح</translation>
    </message>
    <message>
        <source>Failed to authorize</source>
        <translation>فشل التخويل</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>انتهت صلاحية الجلسة. حاول مرة أخرى لاحقًا</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>فشل التطبيق</translation>
    </message>
    <message>
        <source>Assigned successfully</source>
        <translation>تم التعيين بنجاح</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>غير مدعوم</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>فشل التحديث</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>ملف غير صالح</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>فشلت الاستعادة</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>فشلت إعادة التشغيل</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>فشلت كتابة الملف على القرص</translation>
    </message>
    <message>
        <source>Failed to send CGI command</source>
        <translation>فشل إرسال أمر CGI</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>فشل تغيير حالة الحزمة</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>تم التغيير</translation>
    </message>
    <message>
        <source>Not verified: the old password still works</source>
        <translation>لم يتم التحقق: كلمة المرور القديمة لا تزال تعمل</translation>
    </message>
    <message>
        <source>Not verified: the new password is refused</source>
        <translation>لم يتم التحقق: كلمة المرور الجديدة مرفوضة</translation>
    </message>
    <message>
        <source>Refused by the device</source>
        <translation>رفضه الجهاز</translation>
    </message>
    <message>
        <source>Policy not met</source>
        <translation>لا يستوفي سياسة كلمة المرور</translation>
    </message>
    <message>
        <source>Skipped: the current password is refused</source>
        <translation>تم التخطي: كلمة المرور الحالية مرفوضة</translation>
    </message>
    <message>
        <source>Failed to change password</source>
        <translation>تعذر تغيير كلمة المرور</translation>
    </message>
</context>
<context>
    <name>CPasswordPolicyCheck</name>
    <message>
        <source>Be between %1-%2 characters with no space</source>
        <translation>من %1 إلى %2 حرفًا بدون مسافات</translation>
    </message>
    <message>
        <source>Include at least one alphabetic character</source>
        <translation>حرف أبجدي واحد على الأقل</translation>
    </message>
    <message>
        <source>Include at least one of these special characters: %1</source>
        <translation>رمز واحد على الأقل من الرموز الخاصة التالية: %1</translation>
    </message>
    <message>
        <source>Include at least one numeric character</source>
        <translation>رقم واحد على الأقل</translation>
    </message>
    <message>
        <source>Include at least one uppercase character</source>
        <translation>حرف كبير واحد على الأقل</translation>
    </message>
    <message>
        <source>Include at least one lowercase character</source>
        <translation>حرف صغير واحد على الأقل</translation>
    </message>
    <message>
        <source>Prohibition of a password that is the same as the username</source>
        <translation>عدم مطابقة اسم المستخدم</translation>
    </message>
</context>
<context>
    <name>CSiteReport</name>
    <message>
        <source>Succeeded</source>
        <translation>نجح</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>لم يكتمل</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Factory restore</source>
        <translation>استعادة إعدادات المصنع</translation>
    </message>
    <message>
        <source>CGI command</source>
        <translation>أمر CGI</translation>
    </message>
    <message>
        <source>Device list export</source>
        <translation>تصدير قائمة الأجهزة</translation>
    </message>
    <message>
        <source>Config and debug export</source>
        <translation>تصدير الإعدادات وبيانات التصحيح</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>الإعداد الجماعي</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>ترقية البرنامج الثابت</translation>
    </message>
    <message>
        <source>Application packages</source>
        <translation>حزم التطبيقات</translation>
    </message>
    <message>
        <source>Application licences</source>
        <translation>تراخيص التطبيقات</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>Application modules (%1)</source>
        <translation>وحدات التطبيقات (%1)</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>تقرير الموقع</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>المشغل</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>الفترة</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>إصدار البرنامج</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>تاريخ الإعداد</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>البرنامج الثابت المرجعي</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>الملخص</translation>
    </message>
    <message>
        <source>Devices listed: %1</source>
        <translation>الأجهزة المدرجة: %1</translation>
    </message>
    <message>
        <source>Runs in the period: %1</source>
        <translation>عمليات التشغيل خلال الفترة: %1</translation>
    </message>
    <message>
        <source>Devices whose firmware differs from the baseline: %1</source>
        <translation>الأجهزة التي يختلف برنامجها الثابت عن المرجع: %1</translation>
    </message>
    <message>
        <source>Devices by model</source>
        <translation>الأجهزة حسب الطراز</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>الأجهزة</translation>
    </message>
    <message>
        <source>Firmware versions by model</source>
        <translation>إصدارات البرنامج الثابت حسب الطراز</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>البرامج الثابتة</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>العمليات</translation>
    </message>
    <message>
        <source>No operation was run in the period.</source>
        <translation>لم تُنفَّذ أي عملية خلال الفترة.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>العملية</translation>
    </message>
    <message>
        <source>No device is listed.</source>
        <translation>لا توجد أجهزة مدرجة.</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>بطاقة SD</translation>
    </message>
    <message>
        <source>baseline %1</source>
        <translation>المرجع %1</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>حالات الفشل</translation>
    </message>
    <message>
        <source>No device failed.</source>
        <translation>لم يفشل أي جهاز.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>انتهى في</translation>
    </message>
    <message>
        <source>Needs its first password</source>
        <translation>بانتظار كلمة المرور الأولى</translation>
    </message>
    <message>
        <source>IP assignment</source>
        <translation>تعيين عناوين IP</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>التفويض</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>كلمة المرور الأولى</translation>
    </message>
</context>
<context>
    <name>CameraSelectWindow</name>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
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
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>ملفات CSV</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPage</name>
    <message>
        <source>Change now</source>
        <translation>تغيير الآن</translation>
    </message>
    <message>
        <source>Changing passwords</source>
        <translation>جارٍ تغيير كلمات المرور</translation>
    </message>
    <message>
        <source>Failed to change some passwords</source>
        <translation>تعذر تغيير بعض كلمات المرور</translation>
    </message>
    <message>
        <source>Passwords changed successfully</source>
        <translation>تم تغيير كلمات المرور بنجاح</translation>
    </message>
    <message>
        <source>Changing passwords.
Are you sure you want to leave?</source>
        <translation>جارٍ تغيير كلمات المرور.
هل تريد بالتأكيد المغادرة؟</translation>
    </message>
    <message>
        <source>Some passwords were not changed.
Are you sure you want to abort?</source>
        <translation>لم يتم تغيير بعض كلمات المرور.
هل تريد بالتأكيد الإنهاء؟</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>تصدير النتائج</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>فشلت كتابة الملف على القرص</translation>
    </message>
</context>
<context>
    <name>CorvaneValidator</name>
    <message>
        <source>Only numbers are allowed:</source>
        <translation>يُسمح بالأرقام فقط:</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-z], [A-Z], [-], [.].
[-] or [.] cannot be the last character</source>
        <translation>الأحرف المسموح بها: [0-9]، [a-z]، [A-Z]، [-]، [.].
لا يمكن أن يكون [-] أو [.] الحرف الأخير</translation>
    </message>
    <message>
        <source>Port must be an even number</source>
        <translation>يجب أن يكون رقم المنفذ زوجيًا</translation>
    </message>
    <message>
        <source>Characters are not allowed: </source>
        <translation>الأحرف غير المسموح بها: </translation>
    </message>
    <message>
        <source>Minimum %1 characters are required</source>
        <translation>الحد الأدنى لعدد الأحرف: %1</translation>
    </message>
    <message>
        <source>Characters are allowed: [0-9], [a-f], [:]. 
IPv6 address format: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</source>
        <translation>الأحرف المسموح بها: [0-9]، [a-f]، [:]. 
تنسيق عنوان IPv6: 2001:0db8:85a3:0042:1000:8a2e:0370:7334</translation>
    </message>
    <message>
        <source>Invalid password format</source>
        <translation>تنسيق كلمة المرور غير صالح</translation>
    </message>
</context>
<context>
    <name>CorvaneWindow</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>CustomizedSettings</name>
    <message>
        <source>Customized settings</source>
        <translation>إعدادات مخصصة</translation>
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
        <translation>هذا القالب لا يدعم هذه الإعدادات</translation>
    </message>
    <message>
        <source>DI-%1 trigger status</source>
        <translation>حالة تنشيط DI-%1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>DO-%1 trigger status</source>
        <translation>حالة تنشيط DO-%1</translation>
    </message>
    <message>
        <source>Grounded</source>
        <translation>مؤرض</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>مفتوح</translation>
    </message>
</context>
<context>
    <name>DeviceCells</name>
    <message>
        <source>Ready</source>
        <translation>جاهزة</translation>
    </message>
    <message>
        <source>Detached</source>
        <translation>غير مركبة</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>للقراءة فقط</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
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
        <translation>البرامج الثابتة</translation>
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
        <translation>العميل</translation>
    </message>
    <message>
        <source>SD card status</source>
        <translation>حالة بطاقة SD</translation>
    </message>
    <message>
        <source>Use (%)</source>
        <translation>الاستخدام (%)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Device list</source>
        <translation>قائمة الأجهزة</translation>
    </message>
    <message>
        <source>Config and Debug</source>
        <translation>التكوين والتصحيح</translation>
    </message>
    <message>
        <source>Site report</source>
        <translation>تقرير الموقع</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
</context>
<context>
    <name>ExportDebugFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>تحديد مجلد الإخراج</translation>
    </message>
</context>
<context>
    <name>ExportDebugPage</name>
    <message>
        <source>Export now</source>
        <translation>تصدير الآن</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>جارٍ التصدير</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>تم التصدير بنجاح</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>جارٍ تصدير إعدادات الأجهزة.
هل تريد بالتأكيد المغادرة؟</translation>
    </message>
    <message>
        <source>Failed to export some device settings.
Are you sure you want to abort?</source>
        <translation>فشل تصدير بعض إعدادات الأجهزة.
هل تريد بالتأكيد الإنهاء؟</translation>
    </message>
</context>
<context>
    <name>ExportDevicesFileDialog</name>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>ملفات CSV</translation>
    </message>
</context>
<context>
    <name>ExportDevicesPage</name>
    <message>
        <source>Export now</source>
        <translation>تصدير الآن</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>جارٍ التصدير</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>تم التصدير بنجاح</translation>
    </message>
    <message>
        <source>Exporting device list.
Are you sure you want to leave?</source>
        <translation>جارٍ تصدير قائمة الأجهزة.
هل تريد بالتأكيد المغادرة؟</translation>
    </message>
    <message>
        <source>Failed to export device list.
Are you sure you want to abort?</source>
        <translation>فشل تصدير قائمة الأجهزة.
هل تريد بالتأكيد الإنهاء؟</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>فشلت كتابة الملف على القرص</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>ملفات CSV</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>ملفات البرامج الثابتة (*.pkg)</translation>
    </message>
    <message>
        <source>Select firmware to update</source>
        <translation>تحديد البرامج الثابتة للتحديث</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>FirmwareDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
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
        <translation>البرامج الثابتة</translation>
    </message>
</context>
<context>
    <name>FirmwareFileDialog</name>
    <message>
        <source>Select firmware to update</source>
        <translation>تحديد البرامج الثابتة للتحديث</translation>
    </message>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>ملفات البرامج الثابتة (*.pkg)</translation>
    </message>
</context>
<context>
    <name>FirmwareGroupItem</name>
    <message>
        <source>Updated successfully</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>FirmwareNVR</name>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>ملفات البرامج الثابتة (*.img)</translation>
    </message>
</context>
<context>
    <name>FirmwareNVRGroupPanel</name>
    <message>
        <source>Select firmware to update</source>
        <translation>تحديد البرامج الثابتة للتحديث</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Select another file</source>
        <translation>تحديد ملف آخر</translation>
    </message>
</context>
<context>
    <name>FirmwarePageFrame</name>
    <message>
        <source>Firmware files (*.pkg)</source>
        <translation>ملفات البرامج الثابتة (*.pkg)</translation>
    </message>
    <message>
        <source>Failed to update some devices.
Are you sure you want to abort?</source>
        <translation>فشل تحديث بعض الأجهزة.
هل تريد بالتأكيد الإنهاء؟</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>جارٍ تحديث الأجهزة.
هل تريد بالتأكيد المغادرة؟</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>File invalid</source>
        <translation>ملف غير صالح</translation>
    </message>
</context>
<context>
    <name>FrameTopBar</name>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>GlobalProperty</name>
    <message>
        <source>Version 1.0.0.4</source>
        <translation>الإصدار 1.0.0.4</translation>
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
        <translation>اتصال HTTPS آمن</translation>
    </message>
    <message>
        <source>HTTPS Only</source>
        <translation>HTTPS فقط</translation>
    </message>
</context>
<context>
    <name>HostNameAndTime</name>
    <message>
        <source>Host name and time</source>
        <translation>اسم المضيف والوقت</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>اسم المضيف</translation>
    </message>
    <message>
        <source>LED indicator</source>
        <translation>مؤشر LED</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>وقت النظام</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Enable Daylight Saving Time</source>
        <translation>تمكين التوقيت الصيفي</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>خادم NTP</translation>
    </message>
    <message>
        <source>Updating interval (automatic)</source>
        <translation>فاصل التحديث (تلقائي)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>كل ساعة</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>شهريًا</translation>
    </message>
</context>
<context>
    <name>ImageSetting</name>
    <message>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>الطابع الزمني</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>عنوان الفيديو</translation>
    </message>
    <message>
        <source>Video orientation</source>
        <translation>اتجاه الفيديو</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>قلب</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Mount type</source>
        <translation>نوع التركيب</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>سقف</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>جدار</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>أرضية</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>ملون</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>أبيض وأسود</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>تردد خط الطاقة</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Day/Night settings</source>
        <translation>إعدادات النهار/الليل</translation>
    </message>
    <message>
        <source>Switch to B/W in night mode</source>
        <translation>التبديل إلى الأبيض والأسود في الوضع الليلي</translation>
    </message>
    <message>
        <source>IR cut filter</source>
        <translation>مرشح IR</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>نهار</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>ليل</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>جدول زمني</translation>
    </message>
    <message>
        <source>Synchronize with digital input %1</source>
        <translation>المزامنة مع الإدخال الرقمي %1</translation>
    </message>
    <message>
        <source>Day mode begin time</source>
        <translation>وقت بدء الوضع النهاري</translation>
    </message>
    <message>
        <source>Day mode end time</source>
        <translation>وقت انتهاء الوضع النهاري</translation>
    </message>
    <message>
        <source>Light sensor sensitivity</source>
        <translation>حساسية مستشعر الضوء</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>External IR illuminator in night mode</source>
        <translation>إضاءة IR خارجية في الوضع الليلي</translation>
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
        <translation>استيراد قالب</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>ملفات CSV</translation>
    </message>
    <message>
        <source>Select device list to import</source>
        <translation>تحديد قائمة الأجهزة المراد استيرادها</translation>
    </message>
</context>
<context>
    <name>ImportingBlock</name>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>No device pack installed</source>
        <translation>لم يتم تثبيت حزمة أجهزة</translation>
    </message>
    <message>
        <source>Device pack </source>
        <translation>حزمة الأجهزة </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>Create a template</source>
        <translation>إنشاء قالب</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>إعداد</translation>
    </message>
    <message>
        <source>Apply the template to devices</source>
        <translation>تطبيق القالب على الأجهزة</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>فشل التحقق من اسم المستخدم/كلمة المرور</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>انتهت صلاحية الجلسة. حاول مرة أخرى لاحقًا</translation>
    </message>
    <message>
        <source>Failed to create from camera</source>
        <translation>فشل الإنشاء من الكاميرا</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>تعذر فتح الملف</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Device optimization</source>
        <translation>تحسين الأجهزة</translation>
    </message>
</context>
<context>
    <name>IpRange</name>
    <message>
        <source>about 1 minute</source>
        <translation>حوالي دقيقة واحدة</translation>
    </message>
    <message>
        <source>about 3 minutes</source>
        <translation>حوالي 3 دقائق</translation>
    </message>
    <message>
        <source>over 3 minutes</source>
        <translation>أكثر من 3 دقائق</translation>
    </message>
    <message>
        <source>- Notice -</source>
        <translation>- تنبيه -</translation>
    </message>
    <message>
        <source>The IP range you choose contains more than 1000,000 devices. Please try a smaller range and search again.</source>
        <translation>يحتوي نطاق IP الذي اخترته على أكثر من 1,000,000 جهاز. يُرجى تجربة نطاق أصغر والبحث مرة أخرى.</translation>
    </message>
    <message>
        <source>It will takes %1 to search the IP range (%2 devices) you assigned.</source>
        <translation>سيستغرق البحث في نطاق IP المحدد (عدد الأجهزة: %2) %1.</translation>
    </message>
</context>
<context>
    <name>IpRangeBox</name>
    <message>
        <source>Enter IP range</source>
        <translation>إدخال نطاق IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Remove ending range</source>
        <translation>إزالة نهاية النطاق</translation>
    </message>
    <message>
        <source>Add ending range</source>
        <translation>إضافة نهاية النطاق</translation>
    </message>
    <message>
        <source>Enter Specific IP range. For example: </source>
        <translation>أدخل نطاق IP محددًا. على سبيل المثال: </translation>
    </message>
    <message>
        <source>Use asterisk to specify the range. For example </source>
        <translation>استخدم علامة النجمة لتحديد النطاق. على سبيل المثال: </translation>
    </message>
</context>
<context>
    <name>ItemDetailButton</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>قائمة الأجهزة</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>Select license</source>
        <translation>تحديد الترخيص</translation>
    </message>
    <message>
        <source>Updating license...</source>
        <translation>جارٍ تحديث الترخيص...</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message>
        <source>Unable to apply file(s) to device(s). Upload another file and try again</source>
        <translation>تعذر تطبيق الملفات على الأجهزة. ارفع ملفًا آخر وحاول مرة أخرى</translation>
    </message>
    <message>
        <source>License files</source>
        <translation>ملفات الترخيص</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>فشل التحديث</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>The device already exists.</source>
        <translation>الجهاز موجود بالفعل.</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>انتهت صلاحية الجلسة. حاول مرة أخرى لاحقًا</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Failed to import</source>
        <translation>فشل الاستيراد</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Authorize all</source>
        <translation>تخويل الكل</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>تخويل</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>إضافة أجهزة</translation>
    </message>
    <message>
        <source>IP/Domain name</source>
        <translation>IP/اسم المجال</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Import devices from device list</source>
        <translation>استيراد الأجهزة من قائمة الأجهزة</translation>
    </message>
    <message>
        <source>Enter IP range</source>
        <translation>إدخال نطاق IP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>نطاق IP</translation>
    </message>
    <message>
        <source>Search with IP range</source>
        <translation>البحث بنطاق IP</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>NVR only</source>
        <translation>NVR فقط</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>جميع الأجهزة</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>كاميرا</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
</context>
<context>
    <name>MainPageStatusBar</name>
    <message>
        <source>selected</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>device(s) found</source>
        <translation>جهاز مكتشف</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>جارٍ الإيقاف</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>جارٍ البحث</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Upload firmware</source>
        <translation>رفع البرامج الثابتة</translation>
    </message>
    <message>
        <source>Update licenses</source>
        <translation>تحديث التراخيص</translation>
    </message>
    <message>
        <source>Update packages</source>
        <translation>تحديث الحزم</translation>
    </message>
    <message>
        <source>Restore devices</source>
        <translation>استعادة إعدادات المصنع</translation>
    </message>
    <message>
        <source>Restart devices</source>
        <translation>إعادة تشغيل الأجهزة</translation>
    </message>
    <message>
        <source>Change passwords</source>
        <translation>تغيير كلمات المرور</translation>
    </message>
</context>
<context>
    <name>MoreButton</name>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>أقل</translation>
    </message>
</context>
<context>
    <name>MotionDetection</name>
    <message>
        <source>Motion detection</source>
        <translation>اكتشاف الحركة</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>اسم النافذة</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>الحساسية</translation>
    </message>
    <message>
        <source>Pixel image(percentage)</source>
        <translation>نسبة البكسلات (%)</translation>
    </message>
</context>
<context>
    <name>MulticastStream</name>
    <message>
        <source>Multicast settings for stream %1</source>
        <translation>إعدادات البث المتعدد للتدفق %1</translation>
    </message>
    <message>
        <source>Always multicast</source>
        <translation>بث متعدد دائمًا</translation>
    </message>
    <message>
        <source>Multicast group address</source>
        <translation>عنوان مجموعة البث المتعدد</translation>
    </message>
    <message>
        <source>Multicast video port</source>
        <translation>منفذ فيديو البث المتعدد</translation>
    </message>
    <message>
        <source>Multicast audio port</source>
        <translation>منفذ صوت البث المتعدد</translation>
    </message>
    <message>
        <source>Multicast TTL</source>
        <translation>TTL للبث المتعدد</translation>
    </message>
</context>
<context>
    <name>NaviView</name>
    <message>
        <source>Main</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>الصيانة</translation>
    </message>
    <message>
        <source>Batch camera setup</source>
        <translation>الإعداد الجماعي للكاميرات</translation>
    </message>
    <message>
        <source>Assign IP automatically</source>
        <translation>تعيين IP تلقائيًا</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Export device list and debug report</source>
        <translation>تصدير قائمة الأجهزة وتقرير التصحيح</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>NetworkTypeAndPort</name>
    <message>
        <source>Network type &amp; port</source>
        <translation>نوع الشبكة والمنفذ</translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>UPnP Presentation</source>
        <translation>عرض UPnP</translation>
    </message>
    <message>
        <source>Port forwarding</source>
        <translation>إعادة توجيه المنافذ</translation>
    </message>
    <message>
        <source>IPv6 settings</source>
        <translation>إعدادات IPv6</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Manually setup the IPv6 IP</source>
        <translation>إعداد عنوان IPv6 يدويًا</translation>
    </message>
    <message>
        <source>IP(optional)</source>
        <translation>IP (اختياري)</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>طول البادئة</translation>
    </message>
    <message>
        <source>Gateway(optional)</source>
        <translation>البوابة (اختياري)</translation>
    </message>
    <message>
        <source>DNS server(Optional)</source>
        <translation>خادم DNS (اختياري)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>HTTPS port</source>
        <translation>منفذ HTTPS</translation>
    </message>
    <message>
        <source>Two way audio port</source>
        <translation>منفذ الصوت ثنائي الاتجاه</translation>
    </message>
    <message>
        <source>FTP port</source>
        <translation>منفذ FTP</translation>
    </message>
</context>
<context>
    <name>OpenFolderButton</name>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
</context>
<context>
    <name>OperationPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>Select package</source>
        <translation>تحديد الحزمة</translation>
    </message>
    <message>
        <source>Opening package file</source>
        <translation>جارٍ فتح ملف الحزمة</translation>
    </message>
    <message>
        <source>  Updating</source>
        <translation>  جارٍ التحديث</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>gz files</source>
        <translation>ملفات gz</translation>
    </message>
</context>
<context>
    <name>PasswordHintWindow</name>
    <message>
        <source>Password must:</source>
        <translation>متطلبات كلمة المرور:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
</context>
<context>
    <name>PasswordPolicyPager</name>
    <message>
        <source>Password policy of %1 (%2 device(s))</source>
        <translation>سياسة كلمة المرور لـ %1 (%2 جهاز)</translation>
    </message>
</context>
<context>
    <name>PasswordSettingWindow</name>
    <message>
        <source>Set up new password for %1 device(s) with new firmware</source>
        <translation>تعيين كلمة مرور جديدة للأجهزة ذات البرامج الثابتة الجديدة (%1)</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>تطبيق الكل</translation>
    </message>
</context>
<context>
    <name>PendingPage</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>هذه الصفحة غير متاحة بعد.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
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
        <translation>هذا القالب لا يدعم هذه الإعدادات</translation>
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
        <translation>فيديو مباشر</translation>
    </message>
    <message>
        <source>Live audio</source>
        <translation>صوت مباشر</translation>
    </message>
    <message>
        <source>Event/Alarm</source>
        <translation>حدث/إنذار</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>الإدارة</translation>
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
        <translation>مزيد من الإعدادات</translation>
    </message>
</context>
<context>
    <name>QuestionCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>تمكين</translation>
    </message>
</context>
<context>
    <name>QuestionDualCheckBox</name>
    <message>
        <source>Enable</source>
        <translation>تمكين</translation>
    </message>
</context>
<context>
    <name>QuestionRootPasswordInputBox</name>
    <message>
        <source>Password must:</source>
        <translation>متطلبات كلمة المرور:</translation>
    </message>
    <message>
        <source>Password strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
</context>
<context>
    <name>QuestionTabSwitcher</name>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>Select devices with the same model to set up this section</source>
        <translation>حدد أجهزة من الطراز نفسه لإعداد هذا القسم</translation>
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
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>Restarting</source>
        <translation>جارٍ إعادة التشغيل</translation>
    </message>
    <message>
        <source>Failed to restart</source>
        <translation>فشلت إعادة التشغيل</translation>
    </message>
    <message>
        <source>Restarted successfully</source>
        <translation>تمت إعادة التشغيل بنجاح</translation>
    </message>
    <message>
        <source>Restarting devices.
Are you sure you want to leave?</source>
        <translation>جارٍ إعادة تشغيل الأجهزة.
هل تريد بالتأكيد المغادرة؟</translation>
    </message>
    <message>
        <source>Some devices failed to restart.
Are you sure you want to abort?</source>
        <translation>فشلت إعادة تشغيل بعض الأجهزة.
هل تريد بالتأكيد الإنهاء؟</translation>
    </message>
    <message>
        <source>Selected cameras will be restarted. Are you sure you want to restart?</source>
        <translation>ستتم إعادة تشغيل الكاميرات المحددة. هل تريد بالتأكيد إعادة التشغيل؟</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
</context>
<context>
    <name>RestorePage</name>
    <message>
        <source>Restore now</source>
        <translation>الاستعادة الآن</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>جارٍ الاستعادة</translation>
    </message>
    <message>
        <source>Failed to restore</source>
        <translation>فشلت الاستعادة</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>تمت الاستعادة بنجاح</translation>
    </message>
    <message>
        <source>Restoring devices.
Are you sure you want to leave?</source>
        <translation>جارٍ استعادة الأجهزة.
هل تريد بالتأكيد المغادرة؟</translation>
    </message>
    <message>
        <source>Some devices failed to restore.
Are you sure you want to abort?</source>
        <translation>فشلت استعادة بعض الأجهزة.
هل تريد بالتأكيد الإنهاء؟</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>التوقيت الصيفي</translation>
    </message>
    <message>
        <source>Custom language</source>
        <translation>لغة مخصصة</translation>
    </message>
    <message>
        <source>ZAPK</source>
        <translation>ZAPK</translation>
    </message>
    <message>
        <source>Focus position</source>
        <translation>موضع التركيز</translation>
    </message>
    <message>
        <source>Lens configuration</source>
        <translation>تكوين العدسة</translation>
    </message>
    <message>
        <source>Select exceptions for restoring to factory default:</source>
        <translation>حدد العناصر المستثناة من استعادة إعدادات المصنع:</translation>
    </message>
    <message>
        <source>Selected cameras will be restored. Are you sure you want to restore?</source>
        <translation>ستتم استعادة إعدادات المصنع للكاميرات المحددة. هل تريد بالتأكيد الاستعادة؟</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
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
        <translation>مجتمع القراءة/الكتابة</translation>
    </message>
    <message>
        <source>Read only community</source>
        <translation>مجتمع القراءة فقط</translation>
    </message>
    <message>
        <source>SNMPv3</source>
        <translation>SNMPv3</translation>
    </message>
    <message>
        <source>Read only security name</source>
        <translation>اسم الأمان للقراءة فقط</translation>
    </message>
    <message>
        <source>Read/Write security name</source>
        <translation>اسم الأمان للقراءة/الكتابة</translation>
    </message>
</context>
<context>
    <name>SectionWindow</name>
    <message>
        <source>Select template sections to be applied</source>
        <translation>حدد أقسام القالب المراد تطبيقها</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SendCgiDialog</name>
    <message>
        <source>Send Cgi command</source>
        <translation>إرسال أمر CGI</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Failed to send cgi command</source>
        <translation>فشل إرسال أمر CGI</translation>
    </message>
    <message>
        <source>Send Cgi command now</source>
        <translation>إرسال أمر CGI الآن</translation>
    </message>
    <message>
        <source>Sending Cgi command</source>
        <translation>جارٍ إرسال أمر CGI</translation>
    </message>
    <message>
        <source>Send Cgi command successfully</source>
        <translation>تم إرسال أمر CGI بنجاح</translation>
    </message>
    <message>
        <source>Write response to file</source>
        <translation>كتابة الاستجابة في ملف</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Unknown failure</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Host name and time</source>
        <translation>اسم المضيف والوقت</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>حساب المستخدم</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Network type &amp; port</source>
        <translation>نوع الشبكة والمنفذ</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Streaming protocols</source>
        <translation>بروتوكولات البث</translation>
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
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>DI, DO</source>
        <translation>DI, DO</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>اكتشاف الحركة</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>إعدادات مخصصة</translation>
    </message>
    <message>
        <source>Template setup will be applied to selected cameras. Are you sure you want to apply?</source>
        <translation>سيتم تطبيق إعدادات القالب على الكاميرات المحددة. هل تريد بالتأكيد التطبيق؟</translation>
    </message>
    <message>
        <source>Apply all</source>
        <translation>تطبيق الكل</translation>
    </message>
    <message>
        <source>Current template will be deleted. Are you sure you want to abort?</source>
        <translation>سيتم حذف القالب الحالي. هل تريد بالتأكيد الإنهاء؟</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>This template holds a device root password. Keep its file private.</source>
        <translation>يحتوي هذا القالب على كلمة مرور root للجهاز. احتفظ بملفه بعيدًا عن الآخرين.</translation>
    </message>
</context>
<context>
    <name>SiteReportBaselineDialog</name>
    <message>
        <source>Select a firmware baseline</source>
        <translation>اختر البرنامج الثابت المرجعي</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>ملفات CSV</translation>
    </message>
</context>
<context>
    <name>SiteReportFolderDialog</name>
    <message>
        <source>Select an output directory</source>
        <translation>تحديد مجلد الإخراج</translation>
    </message>
</context>
<context>
    <name>SiteReportPage</name>
    <message>
        <source>This session</source>
        <translation>هذه الجلسة</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>من – إلى</translation>
    </message>
    <message>
        <source>Enter the name of the site.</source>
        <translation>أدخل اسم الموقع.</translation>
    </message>
    <message>
        <source>Enter both dates as year-month-day (2026-03-10), the first not after the last.</source>
        <translation>أدخل التاريخين بصيغة سنة-شهر-يوم (2026-03-10)، على ألا يكون الأول بعد الأخير.</translation>
    </message>
    <message>
        <source>Select an output directory</source>
        <translation>تحديد مجلد الإخراج</translation>
    </message>
    <message>
        <source>A report is being written.</source>
        <translation>يجري إعداد تقرير.</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>فشلت كتابة الملف على القرص</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Name of the site</source>
        <translation>اسم الموقع</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>المشغل</translation>
    </message>
    <message>
        <source>Who did the work</source>
        <translation>من نفّذ العمل</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>الفترة</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Firmware baseline</source>
        <translation>البرنامج الثابت المرجعي</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>اختر ملفًا</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Write report</source>
        <translation>إعداد التقرير</translation>
    </message>
    <message>
        <source>Writing the report</source>
        <translation>جارٍ إعداد التقرير</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>تم إعداد التقرير: %1</translation>
    </message>
    <message>
        <source>A PDF, an HTML page and a JSON file, named after the site and the day.</source>
        <translation>ملف PDF وصفحة HTML وملف JSON، تحمل اسم الموقع والتاريخ.</translation>
    </message>
    <message>
        <source>The file holds no model with a firmware version.</source>
        <translation>لا يحتوي الملف على أي طراز مع إصدار للبرنامج الثابت.</translation>
    </message>
</context>
<context>
    <name>SnmpAccount</name>
    <message>
        <source>Authentication type</source>
        <translation>نوع المصادقة</translation>
    </message>
    <message>
        <source>Authentication password</source>
        <translation>كلمة مرور المصادقة</translation>
    </message>
    <message>
        <source>Encryption password</source>
        <translation>كلمة مرور التشفير</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Preparing network adapters</source>
        <translation>جارٍ تجهيز محولات الشبكة</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
</context>
<context>
    <name>StreamingProtocols</name>
    <message>
        <source>Streaming protocols</source>
        <translation>بروتوكولات البث</translation>
    </message>
    <message>
        <source>HTTP streaming</source>
        <translation>بث HTTP</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>المصادقة</translation>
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
        <translation>منفذ HTTP 1</translation>
    </message>
    <message>
        <source>HTTP port 2</source>
        <translation>منفذ HTTP 2</translation>
    </message>
    <message>
        <source>Access name</source>
        <translation>اسم الوصول</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>التدفق %1</translation>
    </message>
    <message>
        <source>RTSP streaming</source>
        <translation>بث RTSP</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>RTSP port</source>
        <translation>منفذ RTSP</translation>
    </message>
    <message>
        <source>RTP port for video</source>
        <translation>منفذ RTP للفيديو</translation>
    </message>
    <message>
        <source>RTP port for audio</source>
        <translation>منفذ RTP للصوت</translation>
    </message>
</context>
<context>
    <name>TableBox</name>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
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
        <translation>فشل</translation>
    </message>
    <message>
        <source>Failed to uninstall</source>
        <translation>فشل إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>فشل التحقق من اسم المستخدم/كلمة المرور</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>انتهت صلاحية الجلسة. حاول مرة أخرى لاحقًا</translation>
    </message>
    <message>
        <source>Unsupported Version</source>
        <translation>إصدار غير مدعوم</translation>
    </message>
</context>
<context>
    <name>TimeZones</name>
    <message>
        <source>GMT-12:00 Eniwetok, Kwajalein</source>
        <translation>GMT-12:00 إنيويتوك، كواجالين</translation>
    </message>
    <message>
        <source>GMT-11:00 Midway Island, Samoa</source>
        <translation>GMT-11:00 جزر ميدواي، ساموا</translation>
    </message>
    <message>
        <source>GMT-10:00 Hawaii</source>
        <translation>GMT-10:00 هاواي</translation>
    </message>
    <message>
        <source>GMT-09:00 Alaska</source>
        <translation>GMT-09:00 ألاسكا</translation>
    </message>
    <message>
        <source>GMT-08:00 Las Vegas, San Francisco, Vancouver</source>
        <translation>GMT-08:00 لاس فيغاس، سان فرانسيسكو، فانكوفر</translation>
    </message>
    <message>
        <source>GMT-07:00 Mountain Time, Denver</source>
        <translation>GMT-07:00 التوقيت الجبلي، دنفر</translation>
    </message>
    <message>
        <source>GMT-07:00 Arizona</source>
        <translation>GMT-07:00 أريزونا</translation>
    </message>
    <message>
        <source>GMT-06:00 Central Time (US and Canada)</source>
        <translation>GMT-06:00 التوقيت المركزي (الولايات المتحدة وكندا)</translation>
    </message>
    <message>
        <source>GMT-06:00 Mexico City</source>
        <translation>GMT-06:00 مدينة مكسيكو</translation>
    </message>
    <message>
        <source>GMT-06:00 Saskatchewan</source>
        <translation>GMT-06:00 ساسكاتشوان</translation>
    </message>
    <message>
        <source>GMT-05:00 Eastern Time, New York, Toronto</source>
        <translation>GMT-05:00 التوقيت الشرقي، نيويورك، تورونتو</translation>
    </message>
    <message>
        <source>GMT-05:00 Bogota, Lima, Quito, Indiana</source>
        <translation>GMT-05:00 بوغوتا، ليما، كيتو، إنديانا</translation>
    </message>
    <message>
        <source>GMT-04:30 Caracas</source>
        <translation>GMT-04:30 كاراكاس</translation>
    </message>
    <message>
        <source>GMT-04:00 Atlantic Time(Canada), La Paz</source>
        <translation>GMT-04:00 توقيت الأطلسي (كندا)، لاباز</translation>
    </message>
    <message>
        <source>GMT-03:30 Newfoundland</source>
        <translation>GMT-03:30 نيوفاوندلاند</translation>
    </message>
    <message>
        <source>GMT-03:00 Brasilia, Buenos Aires, Georgetown, Greenland, Sao Paulo, Santiago</source>
        <translation>GMT-03:00 برازيليا، بوينس آيرس، جورج تاون، غرينلاند، ساو باولو، سانتياغو</translation>
    </message>
    <message>
        <source>GMT-02:00 Mid-Atlantic</source>
        <translation>GMT-02:00 وسط الأطلسي</translation>
    </message>
    <message>
        <source>GMT-01:00 Azores, Cape Verde Is.</source>
        <translation>GMT-01:00 جزر الأزور، جزر الرأس الأخضر</translation>
    </message>
    <message>
        <source>GMT Casablanca, Greenwich Mean Time:Dublin, Edinburgh, Lisbon, London</source>
        <translation>GMT الدار البيضاء، توقيت غرينتش: دبلن، إدنبرة، لشبونة، لندن</translation>
    </message>
    <message>
        <source>GMT+01:00 Amsterdam, Berlin, Rome, Stockholm, Vienna, Madrid, Paris</source>
        <translation>GMT+01:00 أمستردام، برلين، روما، ستوكهولم، فيينا، مدريد، باريس</translation>
    </message>
    <message>
        <source>GMT+01:00 Warsaw, Budapest, Bern</source>
        <translation>GMT+01:00 وارسو، بودابست، برن</translation>
    </message>
    <message>
        <source>GMT+02:00 Athens, Helsinki, Istanbul, Riga</source>
        <translation>GMT+02:00 أثينا، هلسنكي، إسطنبول، ريغا</translation>
    </message>
    <message>
        <source>GMT+02:00 Cairo</source>
        <translation>GMT+02:00 القاهرة</translation>
    </message>
    <message>
        <source>GMT+02:00 Lebanon</source>
        <translation>GMT+02:00 لبنان</translation>
    </message>
    <message>
        <source>GMT+02:00 Israel</source>
        <translation>GMT+02:00 إسرائيل</translation>
    </message>
    <message>
        <source>GMT+03:00 Baghdad, Kuwait, Riyadh, Nairobi</source>
        <translation>GMT+03:00 بغداد، الكويت، الرياض، نيروبي</translation>
    </message>
    <message>
        <source>GMT+03:00 Iraq, Minsk, Moscow</source>
        <translation>GMT+03:00 العراق، مينسك، موسكو</translation>
    </message>
    <message>
        <source>GMT+03:30 Tehran</source>
        <translation>GMT+03:30 طهران</translation>
    </message>
    <message>
        <source>GMT+04:00 Abu Dhabi, Muscat, Baku, Tbilisi, Yerevan, St. Petersburg</source>
        <translation>GMT+04:00 أبوظبي، مسقط، باكو، تبليسي، يريفان، سانت بطرسبرغ</translation>
    </message>
    <message>
        <source>GMT+04:30 Kabul</source>
        <translation>GMT+04:30 كابول</translation>
    </message>
    <message>
        <source>GMT+05:00 Islamabad, Karachi, Tashkent, Ekaterinburg</source>
        <translation>GMT+05:00 إسلام آباد، كراتشي، طشقند، يكاترينبورغ</translation>
    </message>
    <message>
        <source>GMT+05:30 Calcutta, Chennai, Mumbai, New Delhi</source>
        <translation>GMT+05:30 كلكتا، تشيناي، مومباي، نيودلهي</translation>
    </message>
    <message>
        <source>GMT+05:45 Kathmandu</source>
        <translation>GMT+05:45 كاتماندو</translation>
    </message>
    <message>
        <source>GMT+06:00 Almaty, Astana, Dhaka, Sri Jayewardenepura, Novosibirsk</source>
        <translation>GMT+06:00 ألماتي، أستانا، دكا، سري جاياواردنابورا، نوفوسيبيرسك</translation>
    </message>
    <message>
        <source>GMT+06:30 Rangoon</source>
        <translation>GMT+06:30 رانغون</translation>
    </message>
    <message>
        <source>GMT+07:00 Bangkok, Hanoi, Jakarta, Krasnoyarsk</source>
        <translation>GMT+07:00 بانكوك، هانوي، جاكرتا، كراسنويارسك</translation>
    </message>
    <message>
        <source>GMT+08:00 Beijing, Chongqing, Hong Kong, Kuala Lumpur, Singapore, Taipei</source>
        <translation>GMT+08:00 بكين، تشونغتشينغ، هونغ كونغ، كوالالمبور، سنغافورة، تايبيه</translation>
    </message>
    <message>
        <source>GMT+09:00 Osaka, Sapporo, Tokyo, Seoul, Yakutsk</source>
        <translation>GMT+09:00 أوساكا، سابورو، طوكيو، سول، ياكوتسك</translation>
    </message>
    <message>
        <source>GMT+09:30 Adelaide, Darwin</source>
        <translation>GMT+09:30 أديلايد، داروين</translation>
    </message>
    <message>
        <source>GMT+10:00 Brisbane, Canberra, Melbourne, Sydney, Guam</source>
        <translation>GMT+10:00 بريزبان، كانبرا، ملبورن، سيدني، غوام</translation>
    </message>
    <message>
        <source>GMT+10:00 Vladivostok</source>
        <translation>GMT+10:00 فلاديفوستوك</translation>
    </message>
    <message>
        <source>GMT+11:00 Magadan, Solomon Is., New Caledonia</source>
        <translation>GMT+11:00 ماغادان، جزر سليمان، كاليدونيا الجديدة</translation>
    </message>
    <message>
        <source>GMT+12:00 Auckland, Wellington, Fiji, Marshall Is.</source>
        <translation>GMT+12:00 أوكلاند، ويلينغتون، فيجي، جزر مارشال</translation>
    </message>
    <message>
        <source>GMT+12:00 Kamchatka</source>
        <translation>GMT+12:00 كامتشاتكا</translation>
    </message>
    <message>
        <source>GMT+13:00 Nuku&apos;alofa</source>
        <translation>GMT+13:00 نوكوالوفا</translation>
    </message>
</context>
<context>
    <name>UploadingPage</name>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>حدثت مشكلات أثناء تطبيق إعدادات الأجهزة.
هل تريد بالتأكيد تجاهل إعدادات الأجهزة؟</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>جارٍ تطبيق الإعدادات على الأجهزة. هل تريد بالتأكيد المغادرة؟</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Applying settings to cameras</source>
        <translation>جارٍ تطبيق الإعدادات على الكاميرات</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>فشل التطبيق</translation>
    </message>
    <message>
        <source>Restarting device(s): %1 s</source>
        <translation>جارٍ إعادة تشغيل الأجهزة: %1 s</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>تم التطبيق بنجاح</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>تم التصدير</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
</context>
<context>
    <name>UserAccount</name>
    <message>
        <source>User account</source>
        <translation>حساب المستخدم</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>المسؤول</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>المشغل</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>المشاهد</translation>
    </message>
    <message>
        <source>Change device password</source>
        <translation>تغيير كلمة مرور الجهاز</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Password does not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>Privilege management</source>
        <translation>إدارة الصلاحيات</translation>
    </message>
    <message>
        <source>Digital output</source>
        <translation>الإخراج الرقمي</translation>
    </message>
    <message>
        <source>PTZ control</source>
        <translation>التحكم في PTZ</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Stream %1</source>
        <translation>التدفق %1</translation>
    </message>
</context>
<context>
    <name>VideoStream</name>
    <message>
        <source>Video quality settings for stream %1</source>
        <translation>إعدادات جودة الفيديو للتدفق %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>جيد</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>دقيق</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>ممتاز</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>حجم الإطار</translation>
    </message>
    <message>
        <source>Maximum frame rate</source>
        <translation>الحد الأقصى لمعدل الإطارات</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Intra frame period</source>
        <translation>الفاصل بين إطارات I</translation>
    </message>
    <message>
        <source>Smart Stream II</source>
        <translation>Smart Stream II</translation>
    </message>
    <message>
        <source>Dynamic intra frame period</source>
        <translation>الفاصل الديناميكي بين إطارات I</translation>
    </message>
    <message>
        <source>Automatically adjust I-frame interval between 1 to 10 seconds</source>
        <translation>ضبط الفاصل بين إطارات I تلقائيًا بين 1 و10 ثوانٍ</translation>
    </message>
    <message>
        <source>Smart codec</source>
        <translation>الترميز الذكي</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>التتبع التلقائي</translation>
    </message>
    <message>
        <source>ROI preference</source>
        <translation>تفضيل ROI</translation>
    </message>
    <message>
        <source>Towards 5 the regions of interest get more of the bit rate and the rest of the picture less; towards -5 the whole picture is kept alike.</source>
        <translation>كلما اقتربت القيمة من 5 حصلت مناطق الاهتمام على جزء أكبر من معدل البت وبقية الصورة على جزء أقل؛ وكلما اقتربت من -5 عوملت الصورة بأكملها بالتساوي.</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>جودة الفيديو</translation>
    </message>
    <message>
        <source>Constant bit rate</source>
        <translation>معدل بت ثابت</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>جودة ثابتة</translation>
    </message>
    <message>
        <source>Smart stream</source>
        <translation>تدفق ذكي</translation>
    </message>
    <message>
        <source>Target bit rate</source>
        <translation>معدل البت المستهدف</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>Policy</source>
        <translation>السياسة</translation>
    </message>
    <message>
        <source>Frame rate priority</source>
        <translation>أولوية معدل الإطارات</translation>
    </message>
    <message>
        <source>Image quality priority</source>
        <translation>أولوية جودة الصورة</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Maximum bit rate</source>
        <translation>الحد الأقصى لمعدل البت</translation>
    </message>
    <message>
        <source>Foreground quality</source>
        <translation>جودة المقدمة</translation>
    </message>
    <message>
        <source>Background quality</source>
        <translation>جودة الخلفية</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
</context>
<context>
    <name>WarningBar</name>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>WarningWindow</name>
    <message>
        <source>Abort</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ZAPK</name>
    <message>
        <source>Failed to uninstall package from some devices. Are you sure you want to abort?</source>
        <translation>فشل إلغاء تثبيت الحزمة من بعض الأجهزة. هل تريد بالتأكيد الإنهاء؟</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Uninstalling package from devices. Are you sure you want to leave?</source>
        <translation>جارٍ إلغاء تثبيت الحزمة من الأجهزة. هل تريد بالتأكيد المغادرة؟</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>جارٍ البحث</translation>
    </message>
    <message>
        <source>%1 Packages</source>
        <translation>الحزم: %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>device(s)</source>
        <translation>جهاز</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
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
        <translation>إصدار الحزمة</translation>
    </message>
    <message>
        <source>Package status</source>
        <translation>حالة الحزمة</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall this package?</source>
        <translation>هل تريد بالتأكيد إلغاء تثبيت هذه الحزمة؟</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ZAPKActionBar</name>
    <message>
        <source>Uninstall</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>إعداد</translation>
    </message>
</context>
<context>
    <name>ZAPKAgreementWindow</name>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>اتفاقية ترخيص المستخدم النهائي من Trend Micro</translation>
    </message>
    <message>
        <source>Trend Micro IoT Security: End User License Agreement</source>
        <translation>Trend Micro IoT Security: اتفاقية ترخيص المستخدم النهائي</translation>
    </message>
    <message>
        <source>Please read this agreement carefully before switching the software on. By choosing &quot;Accept&quot; you agree, on behalf of yourself and of the organisation that operates the cameras, to the terms below. If you do not agree, choose &quot;No&quot; and the software stays switched off.</source>
        <translation>يُرجى قراءة هذه الاتفاقية بعناية قبل تشغيل البرنامج. باختيارك «قبول» فإنك توافق، بالأصالة عن نفسك وبالنيابة عن المؤسسة التي تشغّل الكاميرات، على الشروط الواردة أدناه. إذا كنت لا توافق، فاختر «لا» وسيبقى البرنامج متوقفًا عن التشغيل.</translation>
    </message>
    <message>
        <source>1. Licence</source>
        <translation>1. الترخيص</translation>
    </message>
    <message>
        <source>You may run the software on the cameras it was installed on, for the protection of those cameras only. You may not copy, modify, reverse engineer or redistribute it, except as the law expressly allows.</source>
        <translation>يجوز لك تشغيل البرنامج على الكاميرات المثبت عليها، ولغرض حماية تلك الكاميرات فقط. ولا يجوز لك نسخه أو تعديله أو إجراء هندسة عكسية له أو إعادة توزيعه، إلا بالقدر الذي يسمح به القانون صراحةً.</translation>
    </message>
    <message>
        <source>2. Security data</source>
        <translation>2. بيانات الأمان</translation>
    </message>
    <message>
        <source>To detect threats the software may send information about suspicious network traffic and files seen by the camera, such as addresses, file fingerprints and event times, to the security service. It does not send video or audio. The information is used to provide and improve the protection.</source>
        <translation>لاكتشاف التهديدات، قد يرسل البرنامج إلى خدمة الأمان معلومات عن حركة مرور الشبكة والملفات المشبوهة التي ترصدها الكاميرا، مثل العناوين وبصمات الملفات وأوقات الأحداث. ولا يرسل البرنامج الفيديو أو الصوت. وتُستخدم هذه المعلومات لتوفير الحماية وتحسينها.</translation>
    </message>
    <message>
        <source>3. Signature updates</source>
        <translation>3. تحديثات التوقيعات</translation>
    </message>
    <message>
        <source>The software relies on signature files. Automatic updates need access to the update service; with manual updates you are responsible for installing current signature files in time.</source>
        <translation>يعتمد البرنامج على ملفات التوقيعات. تتطلب التحديثات التلقائية الوصول إلى خدمة التحديث؛ أما في حالة التحديثات اليدوية فأنت مسؤول عن تثبيت ملفات التوقيعات الحالية في الوقت المناسب.</translation>
    </message>
    <message>
        <source>4. No warranty</source>
        <translation>4. عدم وجود ضمان</translation>
    </message>
    <message>
        <source>No security software detects every threat. The software is provided as it is, without any warranty that it is free of errors or that it will stop every attack, to the extent the law allows.</source>
        <translation>لا يوجد برنامج أمان يكتشف جميع التهديدات. يُقدَّم البرنامج «كما هو»، دون أي ضمان بخلوه من الأخطاء أو بقدرته على إيقاف كل هجوم، وذلك في الحدود التي يسمح بها القانون.</translation>
    </message>
    <message>
        <source>5. Limitation of liability</source>
        <translation>5. حدود المسؤولية</translation>
    </message>
    <message>
        <source>To the extent the law allows, no party is liable for indirect or consequential damages, loss of data or loss of profit arising from the use of the software.</source>
        <translation>في الحدود التي يسمح بها القانون، لا يتحمل أي طرف المسؤولية عن الأضرار غير المباشرة أو التبعية أو فقدان البيانات أو خسارة الأرباح الناشئة عن استخدام البرنامج.</translation>
    </message>
    <message>
        <source>6. Ending</source>
        <translation>6. انتهاء الاتفاقية</translation>
    </message>
    <message>
        <source>This agreement ends when you switch the software off and uninstall it from the cameras. Sections 2, 4 and 5 remain in force after it ends.</source>
        <translation>تنتهي هذه الاتفاقية عندما توقف تشغيل البرنامج وتلغي تثبيته من الكاميرات. وتظل البنود 2 و4 و5 سارية بعد انتهائها.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
</context>
<context>
    <name>ZAPKCameraSelectWindow</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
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
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <translation>هل تريد بالتأكيد الإنهاء؟</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إنهاء</translation>
    </message>
</context>
<context>
    <name>ZAPKResultBox</name>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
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
        <translation>إصدار التوقيعات</translation>
    </message>
</context>
<context>
    <name>ZAPKSetupWindow</name>
    <message>
        <source>General settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>تحديث التوقيعات</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Batch setup</source>
        <translation>الإعداد الجماعي</translation>
    </message>
    <message>
        <source>Exporting device settings.
Are you sure you want to leave?</source>
        <translation>جارٍ تصدير إعدادات الأجهزة.
هل تريد بالتأكيد المغادرة؟</translation>
    </message>
    <message>
        <source>Applying settings to devices. Are you sure you want to leave?</source>
        <translation>جارٍ تطبيق الإعدادات على الأجهزة. هل تريد بالتأكيد المغادرة؟</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
    <message>
        <source>Some problems occurred while applying device settings.
Are you sure you want to discard device settings?</source>
        <translation>حدثت مشكلات أثناء تطبيق إعدادات الأجهزة.
هل تريد بالتأكيد تجاهل إعدادات الأجهزة؟</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Enable Package</source>
        <translation>تمكين الحزمة</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>قائمة الأجهزة</translation>
    </message>
    <message>
        <source>Trend Micro End User License Agreement</source>
        <translation>اتفاقية ترخيص المستخدم النهائي من Trend Micro</translation>
    </message>
    <message>
        <source>Failed to change package status</source>
        <translation>فشل تغيير حالة الحزمة</translation>
    </message>
</context>
<context>
    <name>ZAPKStereoBatchPage</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Session expired. Try again later</source>
        <translation>انتهت صلاحية الجلسة. حاول مرة أخرى لاحقًا</translation>
    </message>
    <message>
        <source>Failed to verify user name/password</source>
        <translation>فشل التحقق من اسم المستخدم/كلمة المرور</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>تحديد ملف</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>جميع الملفات (*)</translation>
    </message>
    <message>
        <source>Export a template from device</source>
        <translation>تصدير قالب من الجهاز</translation>
    </message>
    <message>
        <source>(The ZAPK package version must be later than 3.2.6.5)</source>
        <translation>(يجب أن يكون إصدار حزمة ZAPK أحدث من 3.2.6.5)</translation>
    </message>
    <message>
        <source>The template will only include General configuration and LPR configuration at the moment.</source>
        <translation>يتضمن القالب حاليًا التكوين العام وتكوين LPR فقط.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Select a template for setup</source>
        <translation>تحديد قالب للإعداد</translation>
    </message>
    <message>
        <source>Applying</source>
        <translation>جارٍ التطبيق</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>فشل التطبيق</translation>
    </message>
    <message>
        <source>Applied successfully</source>
        <translation>تم التطبيق بنجاح</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendExportPage</name>
    <message>
        <source>Export Trend Micro Log</source>
        <translation>تصدير سجل Trend Micro</translation>
    </message>
    <message>
        <source>Export Logs</source>
        <translation>تصدير السجلات</translation>
    </message>
    <message>
        <source>Export now</source>
        <translation>تصدير الآن</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>جارٍ التصدير</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>تم التصدير بنجاح</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
</context>
<context>
    <name>ZAPKTrendUpdatePage</name>
    <message>
        <source>Select File</source>
        <translation>تحديد ملف</translation>
    </message>
    <message>
        <source>zip files (*.zip)</source>
        <translation>ملفات zip (*.zip)</translation>
    </message>
    <message>
        <source>Update signature</source>
        <translation>تحديث التوقيعات</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>تحديث تلقائي</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>تحديث يدوي</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>قائمة الأجهزة</translation>
    </message>
    <message>
        <source>Select signature file</source>
        <translation>تحديد ملف التوقيعات</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>جارٍ التحديث</translation>
    </message>
    <message>
        <source>Failed to update</source>
        <translation>فشل التحديث</translation>
    </message>
    <message>
        <source>Update successfully</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message>
        <source>Failed to apply</source>
        <translation>فشل التطبيق</translation>
    </message>
</context>
<context>
    <name>ZapkDeviceTable</name>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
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
        <translation>إصدار الحزمة</translation>
    </message>
</context>
<context>
    <name>ZapkFileDialog</name>
    <message>
        <source>Select File</source>
        <translation>تحديد ملف</translation>
    </message>
</context>
<context>
    <name>ZapkGroupItem</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ZapkUploadPage</name>
    <message>
        <source>Updated successfully</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Updating devices.
Are you sure you want to leave?</source>
        <translation>جارٍ تحديث الأجهزة.
هل تريد بالتأكيد المغادرة؟</translation>
    </message>
    <message>
        <source>Some devices failed to update.
Are you sure you want to abort?</source>
        <translation>فشل تحديث بعض الأجهزة.
هل تريد بالتأكيد الإنهاء؟</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إنهاء</translation>
    </message>
</context>
<context>
    <name>ZyrBtnExtendBox</name>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
</context>
</TS>
