<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>Application</name>
    <message>
        <source>%1.</source>
        <extracomment>A message with its full stop, as the language ends a sentence</extracomment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>BreakChart</name>
    <message>
        <source>Highest break per game</source>
        <translation>เบรกสูงสุดในแต่ละเกม</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>ไม่มีเกม</translation>
    </message>
</context>
<context>
    <name>FrameMarks</name>
    <message>
        <source>broke off</source>
        <extracomment>A mark on a frame&apos;s score: this player broke off.</extracomment>
        <translation>เปิดไม้แรก</translation>
    </message>
    <message>
        <source>conceded or awarded</source>
        <extracomment>A mark on a frame&apos;s score: the frame was won by a concession or awarded.</extracomment>
        <translation>ยอมแพ้หรือถูกตัดสินให้</translation>
    </message>
    <message>
        <source>on the re-spotted black</source>
        <extracomment>A mark on a frame&apos;s score: the frame was won on the re-spotted black.</extracomment>
        <translation>ด้วยลูกดำที่วางใหม่</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>%1, frame %2 at %3</source>
        <extracomment>Where an unfinished game stands: the frames won, then the frame in play and its scores.</extracomment>
        <translation>%1, เฟรมที่ %2 ที่ %3</translation>
    </message>
    <message>
        <source>%1 won %2</source>
        <translation>%1 ชนะ %2</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>The players of a game: &quot;Ann Carter v Bea Lindqvist&quot;.</extracomment>
        <translation>%1 พบ %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day, then the times of day of a game on it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No frame played</source>
        <translation>ยังไม่ได้เล่นเฟรมใด</translation>
    </message>
    <message>
        <source>Table %1</source>
        <extracomment>Where a game collected from a league&apos;s own table was played</extracomment>
        <translation>โต๊ะ %1</translation>
    </message>
    <message>
        <source>%1, table %2</source>
        <extracomment>Where a game collected from a venue was played: the venue&apos;s name, then the table&apos;s</extracomment>
        <translation>%1 โต๊ะ %2</translation>
    </message>
</context>
<context>
    <name>GamesOnRecord</name>
    <message>
        <source>the game is in play</source>
        <translation>เกมนี้กำลังเล่นอยู่</translation>
    </message>
    <message>
        <source>the game is not on record</source>
        <translation>ไม่มีเกมนี้ในบันทึก</translation>
    </message>
    <message>
        <source>a step of the game does not take where it stands</source>
        <translation>มีขั้นตอนของเกมที่ไม่สอดคล้องกับสถานะของเกม</translation>
    </message>
    <message>
        <source>the game does not start with its setup</source>
        <translation>เกมไม่ได้เริ่มต้นด้วยการตั้งค่า</translation>
    </message>
    <message>
        <source>the steps of the game in play are not all on disk yet</source>
        <translation>ขั้นตอนของเกมที่กำลังเล่นยังบันทึกลงดิสก์ไม่ครบ</translation>
    </message>
    <message>
        <source>the game is already in play here</source>
        <translation>เกมนี้กำลังเล่นอยู่ที่นี่แล้ว</translation>
    </message>
    <message>
        <source>the game is being kept by another program</source>
        <translation>เกมนี้ถูกบันทึกโดยโปรแกรมอื่นอยู่</translation>
    </message>
    <message>
        <source>a game begins with its start</source>
        <translation>เกมต้องเริ่มด้วยการเริ่มเกม</translation>
    </message>
    <message>
        <source>it is on record already, as game %1</source>
        <extracomment>%1 is the number of the game on record</extracomment>
        <translation>มีอยู่ในบันทึกแล้ว เป็นเกมที่ %1</translation>
    </message>
    <message>
        <source>the game holds a step this program does not know (%1)</source>
        <extracomment>%1 is the step&apos;s kind as the file names it</extracomment>
        <translation>เกมมีขั้นตอนที่โปรแกรมนี้ไม่รู้จัก (%1)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>presses the focused button, or the window&apos;s default button (End of Break on the main screen); it closes a message</source>
        <translation>กดปุ่มที่เลือกอยู่ หรือปุ่มหลักของหน้าต่าง (จบเบรกในหน้าจอหลัก); ปิดข้อความ</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacebar</translation>
    </message>
    <message>
        <source>presses the focused button</source>
        <translation>กดปุ่มที่เลือกอยู่</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and entries</source>
        <translation>เลื่อนไปมาระหว่างปุ่มและช่องกรอก</translation>
    </message>
    <message>
        <source>takes back the last step, also with End of Frame or End of Game open</source>
        <translation>ย้อนขั้นตอนล่าสุด แม้หน้าต่างจบเฟรมหรือจบเกมเปิดอยู่</translation>
    </message>
    <message>
        <source>puts back the step taken back</source>
        <translation>ทำขั้นตอนที่ย้อนไปกลับมาอีกครั้ง</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>does nothing: windows close through their own buttons</source>
        <translation>ไม่ทำอะไร: หน้าต่างปิดด้วยปุ่มของตัวเองเท่านั้น</translation>
    </message>
    <message>
        <source>opens the report of the game in play</source>
        <translation>เปิดรายงานของเกมที่กำลังเล่น</translation>
    </message>
    <message>
        <source>opens and closes the audience display; F11 or a double-click on it puts it full screen and back</source>
        <translation>เปิดและปิดจอสำหรับผู้ชม; F11 หรือดับเบิลคลิกที่จอสลับเต็มจอและกลับ</translation>
    </message>
    <message>
        <source>puts the main screen full screen and back (Shift+F11 while the audience display is open)</source>
        <translation>สลับหน้าจอหลักเต็มจอและกลับ (Shift+F11 ขณะเปิดจอสำหรับผู้ชม)</translation>
    </message>
    <message>
        <source>a red</source>
        <translation>ลูกแดง</translation>
    </message>
    <message>
        <source>2 to 7</source>
        <translation>2 ถึง 7</translation>
    </message>
    <message>
        <source>the yellow, green, brown, blue, pink and black, each by its value</source>
        <translation>เหลือง เขียว น้ำตาล น้ำเงิน ชมพู และดำ ตามแต้มของแต่ละลูก</translation>
    </message>
    <message>
        <source>End of Break</source>
        <translation>จบเบรก</translation>
    </message>
    <message>
        <source>the keypad&apos;s Enter</source>
        <translation>Enter ของแป้นตัวเลข</translation>
    </message>
    <message>
        <source>End of Break on the main screen, whatever button has the focus</source>
        <translation>จบเบรกในหน้าจอหลัก ไม่ว่าปุ่มใดจะถูกเลือกอยู่</translation>
    </message>
    <message>
        <source>Foul...</source>
        <translation>ฟาวล์...</translation>
    </message>
    <message>
        <source>Freeball Potted</source>
        <translation>ลงฟรีบอล</translation>
    </message>
    <message>
        <source>P, or the keypad&apos;s decimal key</source>
        <translation>P หรือปุ่มจุดทศนิยมของแป้นตัวเลข</translation>
    </message>
    <message>
        <source>Play Again, after a foul</source>
        <translation>ให้แทงใหม่ หลังฟาวล์</translation>
    </message>
    <message>
        <source>takes back the last step</source>
        <translation>ย้อนขั้นตอนล่าสุด</translation>
    </message>
    <message>
        <source>puts it back</source>
        <translation>ทำกลับมาอีกครั้ง</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>ปุ่มลัด</translation>
    </message>
    <message>
        <source>On the main screen, whatever has the focus, and in the report and Past Games, from the numeric keypad (NumLock on or off) or the main keys:</source>
        <translation>ในหน้าจอหลัก ไม่ว่าสิ่งใดจะถูกเลือกอยู่ และในรายงานกับเกมที่ผ่านมา ใช้แป้นตัวเลข (เปิดหรือปิด NumLock) หรือแป้นหลัก:</translation>
    </message>
    <message>
        <source>A scoreboard for a game of snooker, kept by one operator who mirrors a real table on the screen. Every step of every game is kept on disk.</source>
        <translation>กระดานคะแนนสำหรับเกมสนุกเกอร์ ควบคุมโดยผู้บันทึกหนึ่งคนที่จำลองโต๊ะจริงบนหน้าจอ ทุกขั้นตอนของทุกเกมถูกบันทึกลงดิสก์</translation>
    </message>
</context>
<context>
    <name>LeagueExports</name>
    <message>
        <source>unfinished</source>
        <extracomment>A player&apos;s game in their record: not finished.</extracomment>
        <translation>ยังไม่จบ</translation>
    </message>
    <message>
        <source>won</source>
        <translation>ชนะ</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>แพ้</translation>
    </message>
    <message>
        <source>%1 (drawn)</source>
        <extracomment>A result in the league: the players and their frames, level.</extracomment>
        <translation>%1 (เสมอ)</translation>
    </message>
    <message>
        <source>%1 (unfinished)</source>
        <translation>%1 (ยังไม่จบ)</translation>
    </message>
    <message>
        <source>%1 points a win, %2 a draw, %3 a loss</source>
        <translation>ชนะได้ %1 แต้ม เสมอ %2 แพ้ %3</translation>
    </message>
    <message>
        <source>None.</source>
        <extracomment>Nothing to list under a heading.</extracomment>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>ตารางคะแนน</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The standings&apos; columns, short: the place, the player, played, won, drawn, lost, frames for, frames against, the difference, the points, the highest break.</extracomment>
        <translation>อันดับ</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>ผู้เล่น</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>Short for &quot;played&quot;, a column of the standings.</extracomment>
        <translation>แข่ง</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for &quot;won&quot;, a column of the standings.</extracomment>
        <translation>ชนะ</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Short for &quot;drawn&quot;, a column of the standings.</extracomment>
        <translation>เสมอ</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>Short for &quot;lost&quot;, a column of the standings.</extracomment>
        <translation>แพ้</translation>
    </message>
    <message>
        <source>F</source>
        <extracomment>Short for &quot;frames for&quot;, a column of the standings.</extracomment>
        <translation>ได้</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>Short for &quot;frames against&quot;, a column of the standings.</extracomment>
        <translation>เสีย</translation>
    </message>
    <message>
        <source>Diff</source>
        <extracomment>Short for &quot;frame difference&quot;, a column of the standings.</extracomment>
        <translation>ต่าง</translation>
    </message>
    <message>
        <source>Pts</source>
        <extracomment>Short for &quot;points&quot;, a column of the standings.</extracomment>
        <translation>แต้ม</translation>
    </message>
    <message>
        <source>HB</source>
        <extracomment>Short for &quot;highest break&quot;, a column.</extracomment>
        <translation>เบรกสูงสุด</translation>
    </message>
    <message>
        <source>No game counted yet.</source>
        <translation>ยังไม่มีเกมที่นับคะแนน</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>ผลการแข่งขัน</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>วันที่</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>ผลการแข่งขัน</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The column of the games&apos; numbers on record.</extracomment>
        <translation>เกม</translation>
    </message>
    <message>
        <source>Breaks of 50 or more</source>
        <translation>เบรก 50 แต้มขึ้นไป</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>แต้ม</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>League table</source>
        <translation>ตารางลีก</translation>
    </message>
    <message>
        <source>Player&apos;s record</source>
        <translation>สถิติผู้เล่น</translation>
    </message>
    <message>
        <source>Also written: %1</source>
        <extracomment>The other spellings of a player&apos;s name merged into their record.</extracomment>
        <translation>สะกดแบบอื่น: %1</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>สถิติ</translation>
    </message>
    <message>
        <source>Games played (won)</source>
        <translation>เกมที่เล่น (ชนะ)</translation>
    </message>
    <message>
        <source>Frames won and lost</source>
        <translation>เฟรมที่ชนะและแพ้</translation>
    </message>
    <message>
        <source>Points scored</source>
        <translation>แต้มที่ทำได้</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>เบรกสูงสุด</translation>
    </message>
    <message>
        <source>Breaks of 50+ (100+)</source>
        <translation>เบรก 50+ (100+)</translation>
    </message>
    <message>
        <source>Average break of 10+</source>
        <translation>เบรกเฉลี่ย 10+</translation>
    </message>
    <message>
        <source>Fouls a frame</source>
        <translation>ฟาวล์ต่อเฟรม</translation>
    </message>
    <message>
        <source>Points given away a frame</source>
        <translation>แต้มที่เสียให้ต่อเฟรม</translation>
    </message>
    <message>
        <source>Average frame</source>
        <translation>เวลาเฉลี่ยต่อเฟรม</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>เล่นล่าสุด</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>เกม</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>คู่แข่ง</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>รายการแข่งขัน</translation>
    </message>
    <message>
        <source>League table: %1</source>
        <translation>ตารางลีก: %1</translation>
    </message>
    <message>
        <source>Player&apos;s record: %1</source>
        <translation>สถิติผู้เล่น: %1</translation>
    </message>
</context>
<context>
    <name>Leagues</name>
    <message>
        <source>No player of that name is on record.</source>
        <translation>ไม่มีผู้เล่นชื่อนี้ในบันทึก</translation>
    </message>
    <message>
        <source>A name to merge is needed.</source>
        <translation>ต้องระบุชื่อที่จะรวม</translation>
    </message>
    <message>
        <source>The setup&apos;s names for players not named stand for no one, and are not merged.</source>
        <translation>ชื่อที่ระบบตั้งให้ผู้เล่นที่ไม่ได้ระบุชื่อไม่ได้หมายถึงใคร จึงไม่นำมารวม</translation>
    </message>
    <message>
        <source>“%1” cannot be merged into a player merged into it.</source>
        <translation>ไม่สามารถรวม “%1” เข้ากับผู้เล่นที่ถูกรวมเข้ากับ “%1” แล้ว</translation>
    </message>
    <message>
        <source>A name for the player is needed</source>
        <translation>ต้องระบุชื่อของผู้เล่น</translation>
    </message>
    <message>
        <source>The setup&apos;s names for players not named stand for no one, and are not merged</source>
        <translation>ชื่อที่ระบบตั้งให้ผู้เล่นที่ไม่ได้ระบุชื่อไม่ได้หมายถึงใคร จึงไม่นำมารวม</translation>
    </message>
    <message>
        <source>“%1” is the name of another player, %2: choose them too to count them all as one</source>
        <translation>“%1” เป็นชื่อของผู้เล่นอีกคน คือ %2: เลือกผู้เล่นนั้นด้วยเพื่อนับรวมเป็นคนเดียวกัน</translation>
    </message>
    <message>
        <source>A competition needs a name.</source>
        <translation>รายการแข่งขันต้องมีชื่อ</translation>
    </message>
    <message>
        <source>There is no competition “%1” on record.</source>
        <translation>ไม่มีรายการแข่งขัน “%1” ในบันทึก</translation>
    </message>
</context>
<context>
    <name>Leaving</name>
    <message>
        <source>1 step is not saved: %1. %2 anyway?</source>
        <extracomment>%1 why the step is not on disk; %2 what the operator is about to do: &quot;Exit&quot;</extracomment>
        <translation>1 ขั้นตอนยังไม่ได้บันทึก: %1 ยังต้องการ%2หรือไม่?</translation>
    </message>
    <message numerus="yes">
        <source>%n steps are not saved: %1. %2 anyway?</source>
        <translation>
            <numerusform>%n ขั้นตอนยังไม่ได้บันทึก: %1 ยังต้องการ%2หรือไม่?</numerusform>
        </translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>What the operator is about to do, in &quot;… Exit anyway?&quot;</extracomment>
        <translation>ออกจากโปรแกรม</translation>
    </message>
</context>
<context>
    <name>OpenRecord</name>
    <message>
        <source>Open Record</source>
        <translation>เปิดบันทึก</translation>
    </message>
    <message>
        <source>Game records (*.json);;All files (*)</source>
        <translation>บันทึกเกม (*.json);;ทุกไฟล์ (*)</translation>
    </message>
    <message>
        <source>%1 is not a game&apos;s record: %2</source>
        <translation>%1 ไม่ใช่บันทึกของเกม: %2</translation>
    </message>
    <message>
        <source>The game in %1 cannot be put on record: games are not being saved (%2)</source>
        <translation>ไม่สามารถเพิ่มเกมใน %1 ลงบันทึกได้: ไม่ได้บันทึกเกมอยู่ (%2)</translation>
    </message>
    <message>
        <source>The game in %1, %2, is on record already as game %3</source>
        <extracomment>%1 the file, %2 the players, %3 the game&apos;s number on record</extracomment>
        <translation>เกมใน %1, %2 มีอยู่ในบันทึกแล้วเป็นเกมที่ %3</translation>
    </message>
    <message>
        <source>The game in %1 cannot be put on record: %2</source>
        <translation>ไม่สามารถเพิ่มเกมใน %1 ลงบันทึกได้: %2</translation>
    </message>
    <message>
        <source>%1 is on record as game %2</source>
        <translation>%1 อยู่ในบันทึกเป็นเกมที่ %2</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>หน้า %1 จาก %2</translation>
    </message>
</context>
<context>
    <name>PastGamesModel</name>
    <message>
        <source>In play</source>
        <extracomment>A game&apos;s state: kept in play by another scoreboard sharing the record.</extracomment>
        <translation>กำลังเล่น</translation>
    </message>
    <message>
        <source>In play elsewhere</source>
        <translation>กำลังเล่นที่อื่น</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>จบแล้ว</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>ยังไม่จบ</translation>
    </message>
    <message>
        <source>%1 (best of %2)</source>
        <translation>%1 (แข่ง %2 เฟรม)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>เล่นล่าสุด</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>ผู้เล่น</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>ผลการแข่งขัน</translation>
    </message>
    <message>
        <source>State</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>รายการแข่งขัน</translation>
    </message>
    <message>
        <source>Played at</source>
        <extracomment>The venue and the table a game collected from a venue was played at</extracomment>
        <translation>สถานที่เล่น</translation>
    </message>
</context>
<context>
    <name>PdfRecord</name>
    <message>
        <source>%1 v %2</source>
        <extracomment>The players of a game: &quot;Ann Carter v Bea Lindqvist&quot;.</extracomment>
        <translation>%1 พบ %2</translation>
    </message>
    <message>
        <source>over, not yet closed</source>
        <extracomment>A frame&apos;s winner in the table of frames.</extracomment>
        <translation>จบแล้ว ยังไม่ปิดเฟรม</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>กำลังเล่น</translation>
    </message>
    <message>
        <source>%1 won %2</source>
        <translation>%1 ชนะ %2</translation>
    </message>
    <message>
        <source>Unfinished at %1 in frames, frame %2 in play at %3</source>
        <translation>ยังไม่จบ เฟรมที่ %1 เฟรมที่ %2 กำลังเล่นที่ %3</translation>
    </message>
    <message>
        <source>Unfinished at %1 in frames</source>
        <translation>ยังไม่จบ เฟรมที่ %1</translation>
    </message>
    <message>
        <source>Game record</source>
        <translation>บันทึกเกม</translation>
    </message>
    <message>
        <source>First to %1 (best of %2)</source>
        <translation>ใครชนะก่อน %1 เฟรม (แข่ง %2 เฟรม)</translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation>1 เฟรม</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n เฟรม</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 on average</source>
        <extracomment>The frames played, then the average length of a frame.</extracomment>
        <translation>%1 เฉลี่ย %2</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>เฟรมที่ชนะ</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>แต้ม</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>เบรกสูงสุด</translation>
    </message>
    <message>
        <source>Fouls</source>
        <translation>ฟาวล์</translation>
    </message>
    <message>
        <source>%1 (%2 points given)</source>
        <extracomment>A player&apos;s fouls, and the points they gave away by them.</extracomment>
        <translation>%1 (เสีย %2 แต้ม)</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The points a handicapped player begins every frame from.</extracomment>
        <translation>แต้มต่อ</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>มิส</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>How often each player was asked to play again after a foul.</extracomment>
        <translation>ให้แทงใหม่</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>ระยะเวลา</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>ผู้ชนะ</translation>
    </message>
    <message>
        <source>High breaks</source>
        <translation>เบรกสูงสุด</translation>
    </message>
    <message>
        <source>Breaks of %1 or more</source>
        <translation>เบรก %1 แต้มขึ้นไป</translation>
    </message>
    <message>
        <source>None.</source>
        <extracomment>No break reached the size listed.</extracomment>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>ผู้เล่น</translation>
    </message>
    <message>
        <source>At</source>
        <extracomment>The column of the times of day a break was made at.</extracomment>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>Breaks: none</source>
        <translation>เบรก: ไม่มี</translation>
    </message>
    <message>
        <source>Breaks: %1</source>
        <translation>เบรก: %1</translation>
    </message>
    <message>
        <source>Misses: %1</source>
        <translation>มิส: %1</translation>
    </message>
    <message>
        <source>Play Again: %1</source>
        <extracomment>The players asked to play again after a foul in the frame, each with how often.</extracomment>
        <translation>ให้แทงใหม่: %1</translation>
    </message>
    <message>
        <source>Frame %1: %2</source>
        <translation>เฟรม %1: %2</translation>
    </message>
    <message>
        <source>Winner: %1</source>
        <translation>ผู้ชนะ: %1</translation>
    </message>
    <message>
        <source>Won by %1</source>
        <translation>%1 ชนะ</translation>
    </message>
    <message>
        <source>Won by %1, %2</source>
        <translation>%1 ชนะ, %2</translation>
    </message>
    <message>
        <source>broken off by %1</source>
        <translation>%1 เปิดไม้แรก</translation>
    </message>
    <message>
        <source>from %1 %2</source>
        <extracomment>An unfinished frame: the day and the time of day it began.</extracomment>
        <translation>ตั้งแต่ %1 %2</translation>
    </message>
    <message>
        <source>Game record: %1 v %2</source>
        <translation>บันทึกเกม: %1 พบ %2</translation>
    </message>
</context>
<context>
    <name>PlayTexts</name>
    <message>
        <source>Red</source>
        <extracomment>The ball on: a red</extracomment>
        <translation>แดง</translation>
    </message>
    <message>
        <source>Colour</source>
        <extracomment>The ball on after a red is potted: any colour</extracomment>
        <translation>สี</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>The ball</extracomment>
        <translation>เหลือง</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The ball</extracomment>
        <translation>เขียว</translation>
    </message>
    <message>
        <source>Brown</source>
        <extracomment>The ball</extracomment>
        <translation>น้ำตาล</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>The ball</extracomment>
        <translation>น้ำเงิน</translation>
    </message>
    <message>
        <source>Pink</source>
        <extracomment>The ball</extracomment>
        <translation>ชมพู</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>The ball</extracomment>
        <translation>ดำ</translation>
    </message>
    <message>
        <source>Scores Equal</source>
        <translation>คะแนนเท่ากัน</translation>
    </message>
    <message>
        <source>%1 leading by %2</source>
        <extracomment>%1 is the player, %2 the points between the scores</extracomment>
        <translation>%1 นำอยู่ %2</translation>
    </message>
    <message>
        <source>%1 trailing by %2</source>
        <translation>%1 ตามอยู่ %2</translation>
    </message>
    <message>
        <source>%1: 2 misses — a third loses the frame</source>
        <extracomment>%1 is the player, who loses the frame on a third miss in a row</extracomment>
        <translation>%1: มิส 2 ครั้ง — ครั้งที่สามแพ้เฟรม</translation>
    </message>
    <message>
        <source>Frame level at %1: the black is re-spotted</source>
        <translation>เฟรมเสมอที่ %1: วางลูกดำใหม่</translation>
    </message>
    <message>
        <source>%1 wins the frame %2</source>
        <extracomment>%1 is the winner, %2 the scores, the winner&apos;s first</extracomment>
        <translation>%1 ชนะเฟรม %2</translation>
    </message>
    <message>
        <source>%1 wins %2</source>
        <extracomment>The game won: %1 is the winner, %2 the frames won, the winner&apos;s first</extracomment>
        <translation>%1 ชนะ %2</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>เริ่มเกม</translation>
    </message>
    <message>
        <source>Red potted</source>
        <translation>ลงลูกแดง</translation>
    </message>
    <message>
        <source>%1 potted</source>
        <translation>ลงลูก%1</translation>
    </message>
    <message>
        <source>Free ball</source>
        <translation>ฟรีบอล</translation>
    </message>
    <message>
        <source>End of Break</source>
        <translation>จบเบรก</translation>
    </message>
    <message>
        <source>Foul and a miss of %1</source>
        <translation>ฟาวล์และมิส %1 แต้ม</translation>
    </message>
    <message>
        <source>Foul of %1</source>
        <translation>ฟาวล์ %1 แต้ม</translation>
    </message>
    <message>
        <source>Change Scores</source>
        <translation>แก้ไขคะแนน</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>จบเฟรม</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>ให้แทงใหม่</translation>
    </message>
    <message>
        <source>Frame awarded to player %1</source>
        <translation>ยกเฟรมให้ผู้เล่น %1</translation>
    </message>
    <message>
        <source>End of Frame</source>
        <translation>จบเฟรม</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text typed where a number was asked for</extracomment>
        <translation>&apos;%1&apos; ไม่ใช่จำนวนเต็มที่ถูกต้อง</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range (%2 to %3)</source>
        <extracomment>%1 is the number typed, %2 and %3 the least and the most taken</extracomment>
        <translation>&apos;%1&apos; อยู่นอกช่วง (%2 ถึง %3)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n misses</source>
        <extracomment>%1 is the player; %n the misses in a row</extracomment>
        <translation>
            <numerusform>%1: มิส %n ครั้ง</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayersModel</name>
    <message>
        <source>%1 (also %2)</source>
        <extracomment>A player with the other spellings of their name merged into them.</extracomment>
        <translation>%1 (หรือ %2)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>ผู้เล่น</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>A column: the games a player played.</extracomment>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>A column: the games a player won.</extracomment>
        <translation>ชนะ</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>เฟรมที่ชนะ</translation>
    </message>
    <message>
        <source>Frames lost</source>
        <translation>เฟรมที่แพ้</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>แต้ม</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>เบรกสูงสุด</translation>
    </message>
    <message>
        <source>50+</source>
        <extracomment>A column: the breaks of 50 points or more.</extracomment>
        <translation>50+</translation>
    </message>
    <message>
        <source>100+</source>
        <extracomment>A column: the breaks of 100 points or more.</extracomment>
        <translation>100+</translation>
    </message>
    <message>
        <source>Average break (10+)</source>
        <translation>เบรกเฉลี่ย (10+)</translation>
    </message>
    <message>
        <source>Fouls/frame</source>
        <translation>ฟาวล์/เฟรม</translation>
    </message>
    <message>
        <source>Given away/frame</source>
        <extracomment>A column: the points a player gave away by fouls, per frame.</extracomment>
        <translation>แต้มที่เสีย/เฟรม</translation>
    </message>
    <message>
        <source>Average frame</source>
        <translation>เวลาเฉลี่ยต่อเฟรม</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>เกมล่าสุด</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>เปิด(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>บันทึก(&amp;S)</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; ถูกป้องกันการเขียน
ต้องการลบต่อไปหรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>แน่ใจหรือไม่ว่าต้องการลบ &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>รายการตำแหน่งและบุ๊กมาร์ก</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ชื่อไฟล์(&amp;N):</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>โฟลเดอร์แม่</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>โฟลเดอร์ใหม่(&amp;N)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>เอาออก</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>ค้นหาใน:</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>สร้างโฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ชนิดไฟล์:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ค้นหาโฟลเดอร์</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>แสดงไฟล์ที่ซ่อน(&amp;H)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ไม่พบโฟลเดอร์
โปรดตรวจสอบว่าชื่อโฟลเดอร์ถูกต้อง</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>แถบด้านข้าง</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>มุมมองรายการ</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>เลือก(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ลบ(&amp;D)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>เปลี่ยนชื่อ(&amp;R)</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ไม่สามารถลบโฟลเดอร์ได้</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>โฟลเดอร์:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 มีอยู่แล้ว
ต้องการแทนที่หรือไม่?</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>ไปข้างหน้า</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>ไปข้างหน้า</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>ไปยังโฟลเดอร์แม่</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>ตำแหน่งล่าสุด</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>เปลี่ยนเป็นมุมมองรายละเอียด</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>สร้างโฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>มุมมองรายละเอียด</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ไม่พบไฟล์
โปรดตรวจสอบว่าชื่อไฟล์ถูกต้อง</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>เปลี่ยนเป็นมุมมองรายการ</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Kind</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>คอมพิวเตอร์ของฉัน</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>คอมพิวเตอร์</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>วันที่แก้ไข</translation>
    </message>
</context>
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
    <name>RecordWindows</name>
    <message>
        <source>League Table</source>
        <translation>ตารางลีก</translation>
    </message>
    <message>
        <source>Past Games</source>
        <translation>เกมที่ผ่านมา</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>ผู้เล่น</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A window&apos;s title: the program&apos;s name, then the window&apos;s.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Save &amp;PDF…</source>
        <translation>บันทึก PDF(&amp;P)…</translation>
    </message>
    <message>
        <source>Save &amp;CSV…</source>
        <translation>บันทึก CSV(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ปิด(&amp;C)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>บันทึกเป็น PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ไฟล์ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>บันทึกเป็น CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ไฟล์ CSV (*.csv)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>รายงาน</translation>
    </message>
    <message>
        <source>Collect Results</source>
        <translation>รวบรวมผลการแข่งขัน</translation>
    </message>
</context>
<context>
    <name>ScoringPadScreen</name>
    <message>
        <source>Scoring Pad</source>
        <translation>แผงบันทึกคะแนน</translation>
    </message>
    <message>
        <source>&amp;Serve the pad</source>
        <translation>เปิดให้ใช้แผง(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Listen on the network</source>
        <translation>รับฟังบนเครือข่าย(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy link</source>
        <translation>คัดลอกลิงก์(&amp;C)</translation>
    </message>
    <message>
        <source>Pairing &amp;number</source>
        <translation>หมายเลขจับคู่(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Renew code</source>
        <translation>สร้างรหัสใหม่(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Hand over</source>
        <translation>ส่งต่อ(&amp;H)</translation>
    </message>
    <message>
        <source>The pad is off</source>
        <translation>แผงปิดอยู่</translation>
    </message>
    <message>
        <source>Open %1 on this machine</source>
        <translation>เปิด %1 บนเครื่องนี้</translation>
    </message>
    <message>
        <source>Open %1 on the phone or tablet</source>
        <translation>เปิด %1 บนโทรศัพท์หรือแท็บเล็ต</translation>
    </message>
    <message>
        <source>or %1</source>
        <extracomment>Another address of this machine the pad can be opened at</extracomment>
        <translation>หรือ %1</translation>
    </message>
    <message>
        <source>The live feed listens on this machine only (%1): no phone or tablet can reach the pad until it listens on the network.</source>
        <translation>ฟีดสดรับฟังบนเครื่องนี้เท่านั้น (%1): โทรศัพท์หรือแท็บเล็ตจะเข้าถึงแผงไม่ได้จนกว่าจะรับฟังบนเครือข่าย</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>รหัส: %1</translation>
    </message>
    <message>
        <source>Pairing number %1 (%2 left)</source>
        <translation>หมายเลขจับคู่ %1 (เหลือ %2)</translation>
    </message>
    <message>
        <source>A pad is scoring</source>
        <translation>มีแผงกำลังบันทึกคะแนน</translation>
    </message>
    <message>
        <source>No pad is scoring</source>
        <translation>ไม่มีแผงบันทึกคะแนน</translation>
    </message>
</context>
<context>
    <name>TAudienceScreen</name>
    <message>
        <source>%1 - Audience</source>
        <translation>%1 - ผู้ชม</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>ชื่อผู้เล่น %1</translation>
    </message>
    <message>
        <source>Player %1 score</source>
        <translation>แต้มผู้เล่น %1</translation>
    </message>
    <message>
        <source>Player %1 highest break</source>
        <translation>เบรกสูงสุดผู้เล่น %1</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>เฟรมที่ชนะ</translation>
    </message>
    <message>
        <source>Length of the game</source>
        <translation>ความยาวของเกม</translation>
    </message>
    <message>
        <source>Current break</source>
        <translation>เบรกปัจจุบัน</translation>
    </message>
    <message>
        <source>Ball on</source>
        <translation>ลูกที่ต้องแทง</translation>
    </message>
    <message>
        <source>Points remaining</source>
        <translation>แต้มที่เหลือ</translation>
    </message>
    <message>
        <source>Snookers required</source>
        <translation>สนุ้กเกอร์ที่ต้องการ</translation>
    </message>
    <message>
        <source>Misses in a row</source>
        <translation>มิสติดต่อกัน</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>ผล</translation>
    </message>
    <message>
        <source>Frame</source>
        <extracomment>The name of the figure that shows the frame&apos;s number and running time.</extracomment>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>At the table</source>
        <translation>อยู่ที่โต๊ะ</translation>
    </message>
    <message>
        <source>Highest break %1</source>
        <translation>เบรกสูงสุด %1</translation>
    </message>
    <message>
        <source>Best of %1</source>
        <translation>แข่ง %1 เฟรม</translation>
    </message>
    <message>
        <source>Break %1</source>
        <translation>เบรก %1</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <translation>เหลือ %1 แต้ม</translation>
    </message>
    <message>
        <source>Snookers required: %1</source>
        <translation>ต้องการสนุ้กเกอร์: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>จบเกม</translation>
    </message>
    <message>
        <source>Frame %1 · %2</source>
        <translation>เฟรม %1 · %2</translation>
    </message>
</context>
<context>
    <name>TCollectResultsScreen</name>
    <message>
        <source>%1, unfinished</source>
        <extracomment>A game collected from a venue&apos;s table before its end: &quot;Ann v Bea, 2–1, unfinished&quot;.</extracomment>
        <translation>%1 ยังไม่จบ</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>%1 is the reason, in the system&apos;s words.</extracomment>
        <translation>ปฏิเสธ: %1</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <extracomment>%1 is the reason, in the system&apos;s words.</extracomment>
        <translation>ไม่ได้เขียน: %1</translation>
    </message>
    <message>
        <source>Filed, in the place of an earlier version</source>
        <translation>บันทึกแล้ว แทนที่ฉบับก่อนหน้า</translation>
    </message>
    <message>
        <source>On record already</source>
        <translation>มีในบันทึกแล้ว</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>บันทึกแล้ว</translation>
    </message>
    <message>
        <source>League&apos;s &amp;broker</source>
        <translation>โบรกเกอร์ของลีก(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>ผู้ใช้(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>รหัสผ่าน(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Certificates</source>
        <translation>ใบรับรอง(&amp;C)</translation>
    </message>
    <message>
        <source>The system&apos;s, unless a file is chosen</source>
        <translation>ของระบบ หากไม่ได้เลือกไฟล์</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>มาถึง</translation>
    </message>
    <message>
        <source>Played at</source>
        <translation>สถานที่เล่น</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>เกม</translation>
    </message>
    <message>
        <source>The league&apos;s broker cannot be read: %1</source>
        <translation>อ่านที่อยู่โบรกเกอร์ของลีกไม่ได้: %1</translation>
    </message>
    <message>
        <source>Games are not being saved, so none can be collected: %1</source>
        <translation>ไม่ได้บันทึกเกม จึงรวบรวมไม่ได้: %1</translation>
    </message>
    <message>
        <source>The league&apos;s broker cannot be reached: %1</source>
        <translation>ติดต่อโบรกเกอร์ของลีกไม่ได้: %1</translation>
    </message>
    <message>
        <source>The league&apos;s certificates</source>
        <translation>ใบรับรองของลีก</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>ใบรับรอง (*.pem *.crt);;ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>&amp;Stop Collecting</source>
        <translation>หยุดรวบรวม(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start Collecting</source>
        <translation>เริ่มรวบรวม(&amp;S)</translation>
    </message>
    <message>
        <source>Collecting from the league&apos;s broker at %1</source>
        <translation>กำลังรวบรวมจากโบรกเกอร์ของลีกที่ %1</translation>
    </message>
    <message>
        <source>The league&apos;s broker at %1: %2; trying again from time to time</source>
        <extracomment>%2 is the reason, in the system&apos;s words.</extracomment>
        <translation>โบรกเกอร์ของลีกที่ %1: %2; จะลองใหม่เป็นระยะ</translation>
    </message>
    <message>
        <source>Reaching the league&apos;s broker at %1…</source>
        <translation>กำลังติดต่อโบรกเกอร์ของลีกที่ %1…</translation>
    </message>
    <message>
        <source>Collecting stopped: %1. The broker keeps the records not filed for the next start</source>
        <extracomment>%1 is the reason, in the system&apos;s words; the broker keeps what was not filed.</extracomment>
        <translation>หยุดรวบรวมแล้ว: %1 โบรกเกอร์จะเก็บบันทึกที่ยังไม่ได้รับไว้จนถึงการเริ่มครั้งถัดไป</translation>
    </message>
    <message>
        <source>Not collecting</source>
        <translation>ไม่ได้รวบรวม</translation>
    </message>
    <message>
        <source>Filed: %1    Refused: %2</source>
        <translation>บันทึกแล้ว: %1    ปฏิเสธ: %2</translation>
    </message>
    <message>
        <source>Bro&amp;wse…</source>
        <translation>เรียกดู(&amp;W)…</translation>
    </message>
    <message>
        <source>mqtts://league.example.org</source>
        <extracomment>An example of the league&apos;s broker&apos;s address; example.org is a name kept for examples.</extracomment>
        <translation>mqtts://league.example.org</translation>
    </message>
    <message>
        <source>Certificates go with a broker in TLS, whose address begins with mqtts://</source>
        <translation>ใบรับรองใช้กับโบรกเกอร์ที่ใช้ TLS ซึ่งที่อยู่ขึ้นต้นด้วย mqtts://</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Player 1</source>
        <translation>ผู้เล่น 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>ผู้เล่น 2</translation>
    </message>
    <message>
        <source>End of Frame</source>
        <translation>จบเฟรม</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>%1 wins the frame.</source>
        <translation>%1 ชนะเฟรมนี้</translation>
    </message>
    <message>
        <source>Frame was drawn, which means sudden death on black. Please select the winner:</source>
        <translation>เฟรมเสมอ ต้องตัดสินด้วยลูกดำ กรุณาเลือกผู้ชนะ:</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Change Scores</source>
        <translation>แก้ไขคะแนน</translation>
    </message>
    <message>
        <source>Enter new scores</source>
        <translation>ใส่คะแนนใหม่</translation>
    </message>
    <message>
        <source>Reds on Table</source>
        <translation>ลูกแดงบนโต๊ะ</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>คะแนนผู้เล่น 1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>คะแนนผู้เล่น 2</translation>
    </message>
    <message>
        <source>Reds on table</source>
        <translation>ลูกแดงบนโต๊ะ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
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
    <name>TForm4</name>
    <message>
        <source>End of Game</source>
        <translation>จบเกม</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Report...</source>
        <translation>รายงาน...</translation>
    </message>
    <message>
        <source>New Game...</source>
        <translation>เกมใหม่...</translation>
    </message>
</context>
<context>
    <name>TLeagueScreen</name>
    <message>
        <source>unfinished</source>
        <extracomment>A game in the league&apos;s results.</extracomment>
        <translation>ยังไม่จบ</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>เสมอ</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The column of the places in the standings.</extracomment>
        <translation>อันดับ</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>ผู้เล่น</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>ชนะ</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>เสมอ</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>แพ้</translation>
    </message>
    <message>
        <source>Frames for</source>
        <translation>เฟรมได้</translation>
    </message>
    <message>
        <source>Frames against</source>
        <translation>เฟรมเสีย</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>ผลต่าง</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>แต้ม</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>เบรกสูงสุด</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>เบรก</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>ผลการแข่งขัน</translation>
    </message>
    <message>
        <source>Breaks of 50 and over</source>
        <translation>เบรก 50 แต้มขึ้นไป</translation>
    </message>
    <message>
        <source>&amp;Competition</source>
        <translation>รายการแข่งขัน(&amp;C)</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>รายการแข่งขัน</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>ตั้งแต่(&amp;F)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>ตั้งแต่</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>ถึง(&amp;T)</translation>
    </message>
    <message>
        <source>To</source>
        <translation>ถึง</translation>
    </message>
    <message>
        <source>Points for a win</source>
        <translation>แต้มเมื่อชนะ</translation>
    </message>
    <message>
        <source>Points for a draw</source>
        <translation>แต้มเมื่อเสมอ</translation>
    </message>
    <message>
        <source>Points for a loss</source>
        <translation>แต้มเมื่อแพ้</translation>
    </message>
    <message>
        <source>a draw</source>
        <extracomment>Follows &quot;Points for a win&quot; and its box: the points for a draw.</extracomment>
        <translation>เสมอ</translation>
    </message>
    <message>
        <source>a loss</source>
        <extracomment>Follows &quot;a draw&quot; and its box: the points for a loss.</extracomment>
        <translation>แพ้</translation>
    </message>
    <message>
        <source>The games on record cannot be read: %1</source>
        <translation>อ่านเกมที่บันทึกไว้ไม่ได้: %1</translation>
    </message>
    <message>
        <source>The points cannot be kept: %1</source>
        <translation>บันทึกแต้มไม่ได้: %1</translation>
    </message>
    <message>
        <source>The table cannot be read: %1</source>
        <translation>อ่านตารางไม่ได้: %1</translation>
    </message>
    <message>
        <source>No game on record is in a competition: give one at the setup, or in Past Games</source>
        <translation>ไม่มีเกมที่บันทึกไว้อยู่ในรายการแข่งขันใด: ระบุได้ตอนตั้งค่าเกม หรือในเกมที่ผ่านมา</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 เกม</translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n เกม</numerusform>
        </translation>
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
        <translation>ให้แทงใหม่(&amp;P)</translation>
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
    <message>
        <source>Yellow ball</source>
        <translation>ลูกเหลือง</translation>
    </message>
    <message>
        <source>Green ball</source>
        <translation>ลูกเขียว</translation>
    </message>
    <message>
        <source>Brown ball</source>
        <translation>ลูกน้ำตาล</translation>
    </message>
    <message>
        <source>Blue ball</source>
        <translation>ลูกน้ำเงิน</translation>
    </message>
    <message>
        <source>Pink ball</source>
        <translation>ลูกชมพู</translation>
    </message>
    <message>
        <source>Black ball</source>
        <translation>ลูกดำ</translation>
    </message>
    <message>
        <source>%1, on</source>
        <extracomment>A ball the next press would take: &quot;Pink ball, on&quot;</extracomment>
        <translation>%1 ถึงตาลง</translation>
    </message>
    <message>
        <source>Snooker table</source>
        <translation>โต๊ะสนุกเกอร์</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <extracomment>A ball&apos;s tooltip: %1 the ball, %2 the key that pots it</extracomment>
        <translation>%1 (ปุ่ม %2)</translation>
    </message>
    <message>
        <source>Player %1 at the table</source>
        <translation>ผู้เล่น %1 อยู่ที่โต๊ะ</translation>
    </message>
    <message>
        <source>Red ball</source>
        <translation>ลูกแดง</translation>
    </message>
    <message>
        <source>Reds left</source>
        <translation>ลูกแดงที่เหลือ</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>ผู้เล่น 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>ผู้เล่น 2</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>เฟรมที่ชนะ</translation>
    </message>
    <message>
        <source>Player %1 score</source>
        <translation>คะแนนผู้เล่น %1</translation>
    </message>
    <message>
        <source>Highest Break:</source>
        <translation>เบรกสูงสุด:</translation>
    </message>
    <message>
        <source>Fouls:</source>
        <translation>ฟาวล์:</translation>
    </message>
    <message>
        <source>Current Break</source>
        <translation>เบรกปัจจุบัน</translation>
    </message>
    <message>
        <source>Frame Stats</source>
        <extracomment>The statistics of the frame in play</extracomment>
        <translation>สถิติเฟรม</translation>
    </message>
    <message>
        <source>Game Stats</source>
        <extracomment>The statistics of the whole game</extracomment>
        <translation>สถิติเกม</translation>
    </message>
    <message>
        <source>Player %1 current break</source>
        <translation>ผู้เล่น %1 เบรกปัจจุบัน</translation>
    </message>
    <message>
        <source>Player %1 frame highest break</source>
        <translation>ผู้เล่น %1 เบรกสูงสุดในเฟรม</translation>
    </message>
    <message>
        <source>Player %1 frame fouls</source>
        <translation>ผู้เล่น %1 ฟาวล์ในเฟรม</translation>
    </message>
    <message>
        <source>Player %1 game highest break</source>
        <translation>ผู้เล่น %1 เบรกสูงสุดในเกม</translation>
    </message>
    <message>
        <source>Player %1 game fouls</source>
        <translation>ผู้เล่น %1 ฟาวล์ในเกม</translation>
    </message>
    <message>
        <source>Time / Date</source>
        <translation>เวลา / วันที่</translation>
    </message>
    <message>
        <source>Time and date</source>
        <translation>เวลาและวันที่</translation>
    </message>
    <message>
        <source>The Cuetally scoreboard v3.0</source>
        <translation>กระดานคะแนน Cuetally v3.0</translation>
    </message>
    <message>
        <source>Scores Equal</source>
        <translation>คะแนนเท่ากัน</translation>
    </message>
    <message>
        <source>? Remaining</source>
        <translation>เหลือ ?</translation>
    </message>
    <message>
        <source>Possible Break: ?</source>
        <translation>เบรกที่เป็นไปได้: ?</translation>
    </message>
    <message>
        <source>Scoring Information</source>
        <translation>ข้อมูลคะแนน</translation>
    </message>
    <message>
        <source>Player %1 lead</source>
        <translation>ผู้เล่น %1 แต้มนำ</translation>
    </message>
    <message>
        <source>Player %1 points remaining</source>
        <translation>ผู้เล่น %1 แต้มที่เหลือ</translation>
    </message>
    <message>
        <source>Player %1 possible break</source>
        <translation>ผู้เล่น %1 เบรกที่เป็นไปได้</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>จบเฟรม</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Foul</source>
        <translation>ฟาวล์</translation>
    </message>
    <message>
        <source>key /</source>
        <translation>ปุ่ม /</translation>
    </message>
    <message>
        <source>Freeball Potted</source>
        <translation>ลงฟรีบอล</translation>
    </message>
    <message>
        <source>key *</source>
        <translation>ปุ่ม *</translation>
    </message>
    <message>
        <source>Change Scores</source>
        <translation>แก้ไขคะแนน</translation>
    </message>
    <message>
        <source>End of Break</source>
        <translation>จบเบรก</translation>
    </message>
    <message>
        <source>key 0 or the keypad&apos;s Enter</source>
        <translation>ปุ่ม 0 หรือ Enter ของแป้นตัวเลข</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 the button, %2 its keys</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ball on</source>
        <translation>ลูกที่ต้องลง</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>เริ่มเกมใหม่</translation>
    </message>
    <message>
        <source>Fouls: %1 (%2)</source>
        <extracomment>The fouls a player has made, and in brackets the points they gave away</extracomment>
        <translation>ฟาวล์: %1 (%2)</translation>
    </message>
    <message>
        <source>Highest Break: %1</source>
        <translation>เบรกสูงสุด: %1</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>The points left on the table</extracomment>
        <translation>เหลือ %1</translation>
    </message>
    <message>
        <source>Possible Break: %1</source>
        <translation>เบรกที่เป็นไปได้: %1</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>เมนู</translation>
    </message>
    <message>
        <source>Games are not being saved: %1</source>
        <translation>ไม่ได้บันทึกเกมอยู่: %1</translation>
    </message>
    <message>
        <source>The last steps are not on disk yet: %1</source>
        <translation>ขั้นตอนล่าสุดยังไม่ได้บันทึกลงดิสก์: %1</translation>
    </message>
    <message>
        <source>The game cannot be written to disk: %1. Scoring goes on; every step is kept and written as soon as the disk takes it</source>
        <translation>ไม่สามารถเขียนเกมลงดิสก์ได้: %1 การนับคะแนนยังดำเนินต่อ ทุกขั้นตอนถูกเก็บไว้และจะเขียนทันทีที่ดิสก์รับได้</translation>
    </message>
    <message>
        <source>The game can no longer be saved: %1 (%2). Scoring goes on, but nothing more is written to disk</source>
        <translation>ไม่สามารถบันทึกเกมได้อีก: %1 (%2) การนับคะแนนยังดำเนินต่อ แต่จะไม่มีการเขียนลงดิสก์อีก</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>กระดานคะแนน</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>Short, in the menu bar: the tooltip says why</extracomment>
        <translation>ยังไม่บันทึก</translation>
    </message>
    <message>
        <source>Not on the broker</source>
        <extracomment>Short, in the menu bar: the venue&apos;s broker refused the table; the tooltip says why</extracomment>
        <translation>ไม่ได้เชื่อมต่อโบรกเกอร์</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the step taken back: &quot;Undo Pink potted&quot;</extracomment>
        <translation>ย้อน: %1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the step put back: &quot;Redo Pink potted&quot;</extracomment>
        <translation>ทำซ้ำ: %1(&amp;R)</translation>
    </message>
    <message>
        <source>The scoring pad&apos;s pairing cannot be kept for the next run: %1 cannot be made readable by this user alone</source>
        <translation>ไม่สามารถเก็บการจับคู่แผงบันทึกคะแนนไว้สำหรับการเปิดครั้งถัดไป: ไม่สามารถตั้งให้ %1 อ่านได้เฉพาะผู้ใช้นี้</translation>
    </message>
    <message>
        <source>The live feed cannot listen on the network on port %1: %2</source>
        <translation>ฟีดสดไม่สามารถรับฟังบนเครือข่ายที่พอร์ต %1: %2</translation>
    </message>
    <message>
        <source>Live Feed</source>
        <translation>ฟีดสด</translation>
    </message>
    <message>
        <source>The port to serve the live feed on:</source>
        <translation>พอร์ตสำหรับให้บริการฟีดสด:</translation>
    </message>
    <message>
        <source>The live feed cannot start on port %1: %2</source>
        <translation>ฟีดสดไม่สามารถเริ่มที่พอร์ต %1: %2</translation>
    </message>
    <message>
        <source>Live feed open to the network at %1</source>
        <translation>ฟีดสดเปิดสู่เครือข่ายที่ %1</translation>
    </message>
    <message>
        <source>Scoring pad open to the network</source>
        <translation>แผงบันทึกคะแนนเปิดสู่เครือข่าย</translation>
    </message>
    <message>
        <source>Live feed at %1</source>
        <translation>ฟีดสดที่ %1</translation>
    </message>
    <message>
        <source>The game cannot be taken up: %1</source>
        <translation>ไม่สามารถเล่นเกมต่อได้: %1</translation>
    </message>
    <message>
        <source>&amp;League</source>
        <translation>ลีก(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Collect Results…</source>
        <translation>รวบรวมผล(&amp;C)…</translation>
    </message>
    <message>
        <source>Collecting results</source>
        <extracomment>Short, in the menu bar: League &gt; Collect Results… is collecting</extracomment>
        <translation>กำลังรวบรวมผล</translation>
    </message>
</context>
<context>
    <name>TPastGamesScreen</name>
    <message>
        <source>&amp;Report...</source>
        <translation>รายงาน(&amp;R)...</translation>
    </message>
    <message>
        <source>Re&amp;sume</source>
        <extracomment>Takes up the game chosen, to play it on.</extracomment>
        <translation>เล่นต่อ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>ลบ(&amp;D)...</translation>
    </message>
    <message>
        <source>Co&amp;mpetition...</source>
        <translation>รายการแข่งขัน(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ปิด(&amp;C)</translation>
    </message>
    <message>
        <source>Games are not being saved: %1</source>
        <translation>ไม่ได้บันทึกเกม: %1</translation>
    </message>
    <message>
        <source>The games on record cannot be read: %1</source>
        <translation>อ่านเกมที่บันทึกไว้ไม่ได้: %1</translation>
    </message>
    <message>
        <source>1 game on record</source>
        <translation>มี 1 เกมในบันทึก</translation>
    </message>
    <message numerus="yes">
        <source>%n games on record</source>
        <translation>
            <numerusform>มี %n เกมในบันทึก</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s report cannot be shown: %1</source>
        <translation>แสดงรายงานของเกมไม่ได้: %1</translation>
    </message>
    <message>
        <source>The scoreboard is waiting for an answer in another window: answer it, then take up the game</source>
        <translation>กระดานคะแนนกำลังรอคำตอบในหน้าต่างอื่น: ตอบก่อน แล้วจึงเล่นเกมต่อ</translation>
    </message>
    <message>
        <source>Take up another game</source>
        <translation>เล่นเกมอื่นต่อ</translation>
    </message>
    <message>
        <source>The game cannot be taken up: %1</source>
        <translation>เล่นเกมนี้ต่อไม่ได้: %1</translation>
    </message>
    <message>
        <source>Delete the game %1, last played %2 (%3)? It cannot be brought back.</source>
        <translation>ลบเกม %1 ที่เล่นล่าสุดเมื่อ %2 (%3) หรือไม่? จะกู้คืนไม่ได้</translation>
    </message>
    <message>
        <source>The game cannot be deleted: %1</source>
        <translation>ลบเกมไม่ได้: %1</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>รายการแข่งขัน</translation>
    </message>
    <message>
        <source>The competition the game %1 counts for (none when empty):</source>
        <translation>รายการแข่งขันที่เกม %1 นับคะแนน (เว้นว่าง: ไม่มี):</translation>
    </message>
    <message>
        <source>The competition cannot be set: %1</source>
        <translation>ตั้งรายการแข่งขันไม่ได้: %1</translation>
    </message>
</context>
<context>
    <name>TPlayerPage</name>
    <message>
        <source>%1, unfinished</source>
        <translation>%1 ยังไม่จบ</translation>
    </message>
    <message>
        <source>Won %1</source>
        <translation>ชนะ %1</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <translation>เสมอ %1</translation>
    </message>
    <message>
        <source>Lost %1</source>
        <translation>แพ้ %1</translation>
    </message>
    <message>
        <source>Played %1, won %2 · frames won %3, lost %4 · %5 points</source>
        <translation>เล่น %1 ชนะ %2 · ชนะ %3 เฟรม แพ้ %4 เฟรม · %5 แต้ม</translation>
    </message>
    <message>
        <source>Highest break %1 · breaks of 50+: %2, of 100+: %3 · average break of 10+: %4</source>
        <translation>เบรกสูงสุด %1 · เบรก 50+: %2, 100+: %3 · เบรกเฉลี่ย 10+: %4</translation>
    </message>
    <message>
        <source>Fouls per frame %1 · points given away per frame %2 · average frame %3</source>
        <translation>ฟาวล์ต่อเฟรม %1 · แต้มที่เสียต่อเฟรม %2 · เฉลี่ยต่อเฟรม %3</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>คู่แข่ง</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>ผลการแข่งขัน</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>เบรกสูงสุด</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>รายการแข่งขัน</translation>
    </message>
    <message>
        <source>the player is no longer on record</source>
        <translation>ผู้เล่นนี้ไม่อยู่ในบันทึกแล้ว</translation>
    </message>
    <message>
        <source>The game&apos;s report cannot be shown: %1</source>
        <translation>แสดงรายงานของเกมไม่ได้: %1</translation>
    </message>
</context>
<context>
    <name>TPlayersScreen</name>
    <message>
        <source>Find a player</source>
        <translation>ค้นหาผู้เล่น</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>เปิด(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Merge…</source>
        <extracomment>Counts several spellings of a name as one player.</extracomment>
        <translation>รวม(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;Split…</source>
        <extracomment>Counts a spelling merged into a player as a player of its own again.</extracomment>
        <translation>แยก(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ปิด(&amp;C)</translation>
    </message>
    <message>
        <source>The games on record cannot be read: %1</source>
        <translation>อ่านเกมที่บันทึกไว้ไม่ได้: %1</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>ผู้เล่น 1 คน</translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>ผู้เล่น %n คน</numerusform>
        </translation>
    </message>
    <message>
        <source>The player&apos;s page cannot be shown: %1</source>
        <translation>แสดงหน้าของผู้เล่นไม่ได้: %1</translation>
    </message>
    <message>
        <source>Merge players</source>
        <translation>รวมผู้เล่น</translation>
    </message>
    <message>
        <source>Count %1 as one player, named:</source>
        <translation>นับ %1 เป็นผู้เล่นคนเดียว โดยใช้ชื่อ:</translation>
    </message>
    <message>
        <source>The players cannot be merged: %1</source>
        <translation>รวมผู้เล่นไม่ได้: %1</translation>
    </message>
    <message>
        <source>Split a spelling off</source>
        <translation>แยกการสะกดชื่อออก</translation>
    </message>
    <message>
        <source>Count as a player of its own the spelling of %1:</source>
        <translation>นับการสะกดชื่อนี้ของ %1 เป็นผู้เล่นอีกคน:</translation>
    </message>
    <message>
        <source>The spelling cannot be split off: %1</source>
        <translation>แยกการสะกดชื่อไม่ได้: %1</translation>
    </message>
</context>
<context>
    <name>TReportScreen</name>
    <message>
        <source>Frame</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>ผู้เล่น</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>เบรก</translation>
    </message>
    <message>
        <source>Made at</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>No game in play</source>
        <translation>ไม่มีเกมที่กำลังเล่น</translation>
    </message>
    <message>
        <source>%1 · best of %2</source>
        <translation>%1 · แข่ง %2 เฟรม</translation>
    </message>
    <message>
        <source>In play: %1 · best of %2</source>
        <translation>กำลังเล่น: %1 · แข่ง %2 เฟรม</translation>
    </message>
    <message>
        <source>Unfinished: %1 · best of %2</source>
        <translation>ยังไม่จบ: %1 · แข่ง %2 เฟรม</translation>
    </message>
    <message>
        <source>average frame %1</source>
        <translation>เฉลี่ยต่อเฟรม %1</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <translation>แต้มต่อ %1</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>แต้ม %1</translation>
    </message>
    <message>
        <source>highest breaks %1</source>
        <translation>เบรกสูงสุด %1</translation>
    </message>
    <message>
        <source>fouls %1 (%2 points)</source>
        <translation>ฟาวล์ %1 (%2 แต้ม)</translation>
    </message>
    <message>
        <source>misses %1</source>
        <translation>มิส %1</translation>
    </message>
    <message>
        <source>Play Again %1</source>
        <extracomment>How often each player was asked to play again after a foul.</extracomment>
        <translation>ให้แทงใหม่ %1</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>ผู้ชนะ</translation>
    </message>
    <message>
        <source>Highest breaks</source>
        <translation>เบรกสูงสุด</translation>
    </message>
    <message>
        <source>Fouls</source>
        <translation>ฟาวล์</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>มิส</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>A column: how often each player was asked to play again after a foul.</extracomment>
        <translation>ให้แทงใหม่</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>ระยะเวลา</translation>
    </message>
    <message>
        <source>on the black</source>
        <extracomment>A frame&apos;s winner, while a level frame waits for its re-spotted black.</extracomment>
        <translation>ตัดสินที่ลูกดำ</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>กำลังเล่น</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>ยังไม่จบ</translation>
    </message>
    <message>
        <source>No breaks of %1 and over</source>
        <translation>ไม่มีเบรก %1 แต้มขึ้นไป</translation>
    </message>
    <message>
        <source>Breaks of %1 and over</source>
        <translation>เบรก %1 แต้มขึ้นไป</translation>
    </message>
    <message>
        <source>Frame %1: won by %2 in %3</source>
        <translation>เฟรม %1: %2 ชนะในเวลา %3</translation>
    </message>
    <message>
        <source>Frame %1: won by %2 in %3, %4</source>
        <translation>เฟรม %1: %2 ชนะในเวลา %3, %4</translation>
    </message>
    <message>
        <source>Frame %1: level, to be settled on the black</source>
        <translation>เฟรม %1: เสมอ ตัดสินด้วยลูกดำ</translation>
    </message>
    <message>
        <source>Frame %1: in play</source>
        <translation>เฟรม %1: กำลังเล่น</translation>
    </message>
    <message>
        <source>Frame %1: unfinished</source>
        <translation>เฟรม %1: ยังไม่จบ</translation>
    </message>
</context>
<context>
    <name>TSetupForm</name>
    <message>
        <source>%1 v %2, frames %3-%4, %5-%6 in the frame, last played %7 %8</source>
        <extracomment>A game on record: %1 v %2 the players, %3-%4 the frames won, %5-%6 the scores in the frame in play, %7 %8 the date and the time it was last played</extracomment>
        <translation>%1 พบ %2, เฟรม %3-%4, %5-%6 ในเฟรม, เล่นล่าสุด %7 %8</translation>
    </message>
    <message>
        <source>Player 1 Name</source>
        <translation>ชื่อผู้เล่น 1</translation>
    </message>
    <message>
        <source>Player 2 Name</source>
        <translation>ชื่อผู้เล่น 2</translation>
    </message>
    <message>
        <source>First to</source>
        <translation>ใครได้</translation>
    </message>
    <message>
        <source>frames wins</source>
        <translation>เฟรมก่อนชนะ</translation>
    </message>
    <message>
        <source>Player 1 name</source>
        <translation>ชื่อผู้เล่น 1</translation>
    </message>
    <message>
        <source>Player 2 name</source>
        <translation>ชื่อผู้เล่น 2</translation>
    </message>
    <message>
        <source>Frames to win</source>
        <translation>จำนวนเฟรมที่ต้องชนะ</translation>
    </message>
    <message>
        <source>Records</source>
        <extracomment>The button that offers the windows over the record of games</extracomment>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Past Games, Players, the League Table and Help (Alt+R)</source>
        <translation>เกมที่ผ่านมา ผู้เล่น ตารางลีก และวิธีใช้ (Alt+R)</translation>
    </message>
    <message>
        <source>Player 1 Score</source>
        <translation>คะแนนผู้เล่น 1</translation>
    </message>
    <message>
        <source>Player 2 Score</source>
        <translation>คะแนนผู้เล่น 2</translation>
    </message>
    <message>
        <source>Player 1 Frames Won</source>
        <translation>เฟรมที่ผู้เล่น 1 ชนะ</translation>
    </message>
    <message>
        <source>Player 2 Frames Won</source>
        <translation>เฟรมที่ผู้เล่น 2 ชนะ</translation>
    </message>
    <message>
        <source>Reds on Table</source>
        <translation>ลูกแดงบนโต๊ะ</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>คะแนนผู้เล่น 1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>คะแนนผู้เล่น 2</translation>
    </message>
    <message>
        <source>Player 1 frames won</source>
        <translation>เฟรมที่ผู้เล่น 1 ชนะ</translation>
    </message>
    <message>
        <source>Player 2 frames won</source>
        <translation>เฟรมที่ผู้เล่น 2 ชนะ</translation>
    </message>
    <message>
        <source>Reds on table</source>
        <translation>ลูกแดงบนโต๊ะ</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>รายการแข่งขัน</translation>
    </message>
    <message>
        <source>Player 1 Start</source>
        <translation>แต้มต่อผู้เล่น 1</translation>
    </message>
    <message>
        <source>Player 2 Start</source>
        <translation>แต้มต่อผู้เล่น 2</translation>
    </message>
    <message>
        <source>Broke Off</source>
        <translation>ผู้เปิดไม้แรก</translation>
    </message>
    <message>
        <source>Player 1 start</source>
        <translation>แต้มต่อผู้เล่น 1</translation>
    </message>
    <message>
        <source>Player 2 start</source>
        <translation>แต้มต่อผู้เล่น 2</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>ตั้งค่าเพิ่มเติม</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>ผู้เล่น 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>ผู้เล่น 2</translation>
    </message>
    <message>
        <source>Broke off</source>
        <translation>ผู้เปิดไม้แรก</translation>
    </message>
    <message>
        <source>Who broke off the frame the game starts in</source>
        <translation>ผู้ที่เปิดไม้แรกในเฟรมที่เกมเริ่ม</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>เพิ่มเติม...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Takes up the unfinished game offered</extracomment>
        <translation>เล่นต่อ</translation>
    </message>
</context>
<context>
    <name>Times</name>
    <message>
        <source>%1 s</source>
        <translation>%1 วิ</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 นาที</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 นาที %2 วิ</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ชม.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ชม. %2 นาที</translation>
    </message>
    <message>
        <source>%1 (+1 day)</source>
        <translation>%1 (+1 วัน)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n days)</source>
        <translation>
            <numerusform>%1 (+%n วัน)</numerusform>
        </translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <extracomment>The form of a day on the printed pages, as Qt&apos;s dates read it: ddd the day&apos;s short name, d the day, MMM the month&apos;s short name, yyyy the year.</extracomment>
        <translation>ddd d MMM yyyy</translation>
    </message>
</context>
</TS>
