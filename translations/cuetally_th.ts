<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>บันทึกทั้งหมด</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ใช่(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>ใช่ทั้งหมด(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>ไม่(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>ไม่ทั้งหมด(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>ยุติ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ลองใหม่</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>ละทิ้ง</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ช่วยเหลือ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Foul</source>
        <translation>ฟาวล์</translation>
    </message>
    <message>
        <source>(Enter 0 to cancel foul)</source>
        <translation>(ใส่ 0 เพื่อยกเลิกฟาวล์)</translation>
    </message>
    <message>
        <source>Foul points</source>
        <translation>แต้มฟาวล์</translation>
    </message>
    <message>
        <source>Enter 0 to cancel foul</source>
        <translation>ใส่ 0 เพื่อยกเลิกฟาวล์</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>มิส</translation>
    </message>
    <message>
        <source>The referee called a miss with the foul</source>
        <translation>กรรมการขานมิสพร้อมกับฟาวล์</translation>
    </message>
    <message>
        <source>%1 has fouled. How many points is this foul worth?</source>
        <translation>%1 ทำฟาวล์ ฟาวล์นี้มีค่ากี่แต้ม?</translation>
    </message>
</context>
<context>
    <name>TMainScreen</name>
    <message>
        <source>&amp;Game</source>
        <translation>เกม(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>เกมใหม่(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>รายงาน(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Past Games...</source>
        <translation>เกมที่ผ่านมา(&amp;P)...</translation>
    </message>
    <message>
        <source>P&amp;layers…</source>
        <translation>ผู้เล่น(&amp;L)…</translation>
    </message>
    <message>
        <source>League &amp;Table…</source>
        <translation>ตารางลีก(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Open Record...</source>
        <translation>เปิดบันทึก(&amp;O)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ออก(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>แก้ไข(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>เฟรม(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>ให้เล่นอีกครั้ง(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>มุมมอง(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Audience Display</source>
        <translation>จอผู้ชม(&amp;A)</translation>
    </message>
    <message>
        <source>Audience &amp;Full Screen</source>
        <translation>จอผู้ชมเต็มจอ(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Live Feed</source>
        <translation>ถ่ายทอดสด(&amp;L)</translation>
    </message>
    <message>
        <source>Scoring &amp;Pad…</source>
        <translation>แผงนับแต้ม(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ช่วยเหลือ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>แป้นพิมพ์(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>เกี่ยวกับ(&amp;A)</translation>
    </message>
    <message>
        <source>Award Frame to %1</source>
        <translation>ให้เฟรมแก่ %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>เลิกทำ(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ทำซ้ำ(&amp;R)</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>ภาษา(&amp;G)</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>เต็มจอ(&amp;U)</translation>
    </message>
    <message>
        <source>Resi&amp;zable Window</source>
        <translation>ปรับขนาดหน้าต่างได้(&amp;Z)</translation>
    </message>
</context>
</TS>
