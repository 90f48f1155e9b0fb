<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Application</name>
    <message>
        <source>%1.</source>
        <extracomment>A message with its full stop, as the language ends a sentence</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>BreakChart</name>
    <message>
        <source>Highest break per game</source>
        <translation>每场比赛的最高单杆</translation>
    </message>
    <message>
        <source>No games</source>
        <translation>没有比赛</translation>
    </message>
</context>
<context>
    <name>FrameMarks</name>
    <message>
        <source>broke off</source>
        <extracomment>A mark on a frame&apos;s score: this player broke off.</extracomment>
        <translation>开球</translation>
    </message>
    <message>
        <source>conceded or awarded</source>
        <extracomment>A mark on a frame&apos;s score: the frame was won by a concession or awarded.</extracomment>
        <translation>认输或判给</translation>
    </message>
    <message>
        <source>on the re-spotted black</source>
        <extracomment>A mark on a frame&apos;s score: the frame was won on the re-spotted black.</extracomment>
        <translation>凭重置黑球</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>%1, frame %2 at %3</source>
        <extracomment>Where an unfinished game stands: the frames won, then the frame in play and its scores.</extracomment>
        <translation>%1，第 %2 局 %3</translation>
    </message>
    <message>
        <source>%1 won %2</source>
        <translation>%1 以 %2 获胜</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <extracomment>The players of a game: &quot;Ann Carter v Bea Lindqvist&quot;.</extracomment>
        <translation>%1 对 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day, then the times of day of a game on it.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>No frame played</source>
        <translation>尚未打完一局</translation>
    </message>
    <message>
        <source>Table %1</source>
        <extracomment>Where a game collected from a league&apos;s own table was played</extracomment>
        <translation>%1号台</translation>
    </message>
    <message>
        <source>%1, table %2</source>
        <extracomment>Where a game collected from a venue was played: the venue&apos;s name, then the table&apos;s</extracomment>
        <translation>%1，%2号台</translation>
    </message>
</context>
<context>
    <name>GamesOnRecord</name>
    <message>
        <source>the game is in play</source>
        <translation>该比赛正在进行</translation>
    </message>
    <message>
        <source>the game is not on record</source>
        <translation>记录中没有该比赛</translation>
    </message>
    <message>
        <source>a step of the game does not take where it stands</source>
        <translation>比赛中有一步与当时的局面不符</translation>
    </message>
    <message>
        <source>the game does not start with its setup</source>
        <translation>比赛并非以设置开始</translation>
    </message>
    <message>
        <source>the steps of the game in play are not all on disk yet</source>
        <translation>进行中比赛的步骤尚未全部写入磁盘</translation>
    </message>
    <message>
        <source>the game is already in play here</source>
        <translation>该比赛已在此进行</translation>
    </message>
    <message>
        <source>the game is being kept by another program</source>
        <translation>该比赛正由另一个程序记录</translation>
    </message>
    <message>
        <source>a game begins with its start</source>
        <translation>比赛须以开局开始</translation>
    </message>
    <message>
        <source>it is on record already, as game %1</source>
        <extracomment>%1 is the number of the game on record</extracomment>
        <translation>已在记录中，为第 %1 场比赛</translation>
    </message>
    <message>
        <source>the game holds a step this program does not know (%1)</source>
        <extracomment>%1 is the step&apos;s kind as the file names it</extracomment>
        <translation>比赛含有本程序不认识的步骤（%1）</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Enter</source>
        <translation>回车键</translation>
    </message>
    <message>
        <source>presses the focused button, or the window&apos;s default button (End of Break on the main screen); it closes a message</source>
        <translation>按下有焦点的按钮，或窗口的默认按钮（主屏幕上为“结束一杆”）；关闭提示消息</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格键</translation>
    </message>
    <message>
        <source>presses the focused button</source>
        <translation>按下有焦点的按钮</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab 键</translation>
    </message>
    <message>
        <source>moves between the buttons and entries</source>
        <translation>在按钮和输入框之间切换</translation>
    </message>
    <message>
        <source>takes back the last step, also with End of Frame or End of Game open</source>
        <translation>撤销上一步，“本局结束”或“比赛结束”打开时也可以</translation>
    </message>
    <message>
        <source>puts back the step taken back</source>
        <translation>恢复被撤销的一步</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc 键</translation>
    </message>
    <message>
        <source>does nothing: windows close through their own buttons</source>
        <translation>不起作用：窗口只能用其自身的按钮关闭</translation>
    </message>
    <message>
        <source>opens the report of the game in play</source>
        <translation>打开进行中比赛的报告</translation>
    </message>
    <message>
        <source>opens and closes the audience display; F11 or a double-click on it puts it full screen and back</source>
        <translation>打开或关闭观众显示屏；按 F11 或双击它可切换全屏</translation>
    </message>
    <message>
        <source>puts the main screen full screen and back (Shift+F11 while the audience display is open)</source>
        <translation>切换主屏幕全屏（观众显示屏打开时按 Shift+F11）</translation>
    </message>
    <message>
        <source>a red</source>
        <translation>一颗红球</translation>
    </message>
    <message>
        <source>2 to 7</source>
        <translation>2 至 7</translation>
    </message>
    <message>
        <source>the yellow, green, brown, blue, pink and black, each by its value</source>
        <translation>黄、绿、棕、蓝、粉、黑球，各按其分值</translation>
    </message>
    <message>
        <source>End of Break</source>
        <translation>结束一杆</translation>
    </message>
    <message>
        <source>the keypad&apos;s Enter</source>
        <translation>小键盘回车键</translation>
    </message>
    <message>
        <source>End of Break on the main screen, whatever button has the focus</source>
        <translation>在主屏幕上结束一杆，无论焦点在哪个按钮</translation>
    </message>
    <message>
        <source>Foul...</source>
        <translation>犯规...</translation>
    </message>
    <message>
        <source>Freeball Potted</source>
        <translation>自由球进袋</translation>
    </message>
    <message>
        <source>P, or the keypad&apos;s decimal key</source>
        <translation>P 或小键盘小数点键</translation>
    </message>
    <message>
        <source>Play Again, after a foul</source>
        <translation>犯规后令其再打</translation>
    </message>
    <message>
        <source>takes back the last step</source>
        <translation>撤销上一步</translation>
    </message>
    <message>
        <source>puts it back</source>
        <translation>恢复这一步</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>On the main screen, whatever has the focus, and in the report and Past Games, from the numeric keypad (NumLock on or off) or the main keys:</source>
        <translation>在主屏幕上（无论焦点在哪里）以及报告和往场比赛中，可用数字小键盘（NumLock 开或关）或主键盘：</translation>
    </message>
    <message>
        <source>A scoreboard for a game of snooker, kept by one operator who mirrors a real table on the screen. Every step of every game is kept on disk.</source>
        <translation>一款斯诺克记分牌，由一名记分员操作，在屏幕上同步真实球台。每场比赛的每一步都保存在磁盘上。</translation>
    </message>
</context>
<context>
    <name>LeagueExports</name>
    <message>
        <source>unfinished</source>
        <extracomment>A player&apos;s game in their record: not finished.</extracomment>
        <translation>未完成</translation>
    </message>
    <message>
        <source>won</source>
        <translation>胜</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>负</translation>
    </message>
    <message>
        <source>%1 (drawn)</source>
        <extracomment>A result in the league: the players and their frames, level.</extracomment>
        <translation>%1（平局）</translation>
    </message>
    <message>
        <source>%1 (unfinished)</source>
        <translation>%1（未完成）</translation>
    </message>
    <message>
        <source>%1 points a win, %2 a draw, %3 a loss</source>
        <translation>胜得 %1 分，平得 %2 分，负得 %3 分</translation>
    </message>
    <message>
        <source>None.</source>
        <extracomment>Nothing to list under a heading.</extracomment>
        <translation>无。</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>积分榜</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The standings&apos; columns, short: the place, the player, played, won, drawn, lost, frames for, frames against, the difference, the points, the highest break.</extracomment>
        <translation>名次</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>球员</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>Short for &quot;played&quot;, a column of the standings.</extracomment>
        <translation>赛</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for &quot;won&quot;, a column of the standings.</extracomment>
        <translation>胜</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Short for &quot;drawn&quot;, a column of the standings.</extracomment>
        <translation>平</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>Short for &quot;lost&quot;, a column of the standings.</extracomment>
        <translation>负</translation>
    </message>
    <message>
        <source>F</source>
        <extracomment>Short for &quot;frames for&quot;, a column of the standings.</extracomment>
        <translation>得局</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>Short for &quot;frames against&quot;, a column of the standings.</extracomment>
        <translation>失局</translation>
    </message>
    <message>
        <source>Diff</source>
        <extracomment>Short for &quot;frame difference&quot;, a column of the standings.</extracomment>
        <translation>净胜</translation>
    </message>
    <message>
        <source>Pts</source>
        <extracomment>Short for &quot;points&quot;, a column of the standings.</extracomment>
        <translation>积分</translation>
    </message>
    <message>
        <source>HB</source>
        <extracomment>Short for &quot;highest break&quot;, a column.</extracomment>
        <translation>最高杆</translation>
    </message>
    <message>
        <source>No game counted yet.</source>
        <translation>尚无计入的比赛。</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>赛果</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The column of the games&apos; numbers on record.</extracomment>
        <translation>比赛</translation>
    </message>
    <message>
        <source>Breaks of 50 or more</source>
        <translation>50 分及以上的单杆</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>局</translation>
    </message>
    <message>
        <source>League table</source>
        <translation>联赛积分榜</translation>
    </message>
    <message>
        <source>Player&apos;s record</source>
        <translation>球员记录</translation>
    </message>
    <message>
        <source>Also written: %1</source>
        <extracomment>The other spellings of a player&apos;s name merged into their record.</extracomment>
        <translation>其他写法：%1</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Games played (won)</source>
        <translation>比赛场次（胜场）</translation>
    </message>
    <message>
        <source>Frames won and lost</source>
        <translation>赢局与输局</translation>
    </message>
    <message>
        <source>Points scored</source>
        <translation>总得分</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>最高单杆</translation>
    </message>
    <message>
        <source>Breaks of 50+ (100+)</source>
        <translation>50+ 单杆（100+）</translation>
    </message>
    <message>
        <source>Average break of 10+</source>
        <translation>平均单杆（10+）</translation>
    </message>
    <message>
        <source>Fouls a frame</source>
        <translation>每局犯规</translation>
    </message>
    <message>
        <source>Points given away a frame</source>
        <translation>每局被罚分</translation>
    </message>
    <message>
        <source>Average frame</source>
        <translation>平均每局用时</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>最近比赛</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>比赛</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>对手</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>局数</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>赛事</translation>
    </message>
    <message>
        <source>League table: %1</source>
        <translation>联赛积分榜：%1</translation>
    </message>
    <message>
        <source>Player&apos;s record: %1</source>
        <translation>球员记录：%1</translation>
    </message>
</context>
<context>
    <name>Leagues</name>
    <message>
        <source>No player of that name is on record.</source>
        <translation>记录中没有这个名字的球员。</translation>
    </message>
    <message>
        <source>A name to merge is needed.</source>
        <translation>需要一个要合并的名字。</translation>
    </message>
    <message>
        <source>The setup&apos;s names for players not named stand for no one, and are not merged.</source>
        <translation>设置中为未命名球员预设的名字不代表任何人，不会合并。</translation>
    </message>
    <message>
        <source>“%1” cannot be merged into a player merged into it.</source>
        <translation>不能将“%1”合并到已并入它的球员中。</translation>
    </message>
    <message>
        <source>A name for the player is needed</source>
        <translation>需要为该球员提供一个名字</translation>
    </message>
    <message>
        <source>The setup&apos;s names for players not named stand for no one, and are not merged</source>
        <translation>设置中为未命名球员预设的名字不代表任何人，不会合并</translation>
    </message>
    <message>
        <source>“%1” is the name of another player, %2: choose them too to count them all as one</source>
        <translation>“%1”是另一位球员 %2 的名字：请同时选中该球员，才能将他们全部算作一人</translation>
    </message>
    <message>
        <source>A competition needs a name.</source>
        <translation>赛事需要一个名称。</translation>
    </message>
    <message>
        <source>There is no competition “%1” on record.</source>
        <translation>记录中没有赛事“%1”。</translation>
    </message>
</context>
<context>
    <name>Leaving</name>
    <message>
        <source>1 step is not saved: %1. %2 anyway?</source>
        <extracomment>%1 why the step is not on disk; %2 what the operator is about to do: &quot;Exit&quot;</extracomment>
        <translation>有 1 步未保存：%1。仍要%2吗？</translation>
    </message>
    <message numerus="yes">
        <source>%n steps are not saved: %1. %2 anyway?</source>
        <translation>
            <numerusform>有 %n 步未保存：%1。仍要%2吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>What the operator is about to do, in &quot;… Exit anyway?&quot;</extracomment>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>OpenRecord</name>
    <message>
        <source>Open Record</source>
        <translation>打开记录</translation>
    </message>
    <message>
        <source>Game records (*.json);;All files (*)</source>
        <translation>比赛记录 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>%1 is not a game&apos;s record: %2</source>
        <translation>%1 不是比赛记录：%2</translation>
    </message>
    <message>
        <source>The game in %1 cannot be put on record: games are not being saved (%2)</source>
        <translation>无法将 %1 中的比赛加入记录：比赛未被保存（%2）</translation>
    </message>
    <message>
        <source>The game in %1, %2, is on record already as game %3</source>
        <extracomment>%1 the file, %2 the players, %3 the game&apos;s number on record</extracomment>
        <translation>%1 中的比赛（%2）已作为第 %3 场比赛记录在案</translation>
    </message>
    <message>
        <source>The game in %1 cannot be put on record: %2</source>
        <translation>无法将 %1 中的比赛加入记录：%2</translation>
    </message>
    <message>
        <source>%1 is on record as game %2</source>
        <translation>%1 已记录为第 %2 场比赛</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>PastGamesModel</name>
    <message>
        <source>In play</source>
        <extracomment>A game&apos;s state: kept in play by another scoreboard sharing the record.</extracomment>
        <translation>进行中</translation>
    </message>
    <message>
        <source>In play elsewhere</source>
        <translation>在别处进行中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>%1 (best of %2)</source>
        <translation>%1（%2 局制）</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>最近比赛</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>球员</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>赛事</translation>
    </message>
    <message>
        <source>Played at</source>
        <extracomment>The venue and the table a game collected from a venue was played at</extracomment>
        <translation>比赛地点</translation>
    </message>
</context>
<context>
    <name>PdfRecord</name>
    <message>
        <source>%1 v %2</source>
        <extracomment>The players of a game: &quot;Ann Carter v Bea Lindqvist&quot;.</extracomment>
        <translation>%1 对 %2</translation>
    </message>
    <message>
        <source>over, not yet closed</source>
        <extracomment>A frame&apos;s winner in the table of frames.</extracomment>
        <translation>已结束，尚未确认</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>%1 won %2</source>
        <translation>%1 以 %2 获胜</translation>
    </message>
    <message>
        <source>Unfinished at %1 in frames, frame %2 in play at %3</source>
        <translation>未完成，局数 %1，第 %2 局进行中，比分 %3</translation>
    </message>
    <message>
        <source>Unfinished at %1 in frames</source>
        <translation>未完成，局数 %1</translation>
    </message>
    <message>
        <source>Game record</source>
        <translation>比赛记录</translation>
    </message>
    <message>
        <source>First to %1 (best of %2)</source>
        <translation>先胜 %1 局（%2 局制）</translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation>1 局</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n 局</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 on average</source>
        <extracomment>The frames played, then the average length of a frame.</extracomment>
        <translation>%1，平均每局 %2</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>赢局数</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>最高单杆</translation>
    </message>
    <message>
        <source>Fouls</source>
        <translation>犯规</translation>
    </message>
    <message>
        <source>%1 (%2 points given)</source>
        <extracomment>A player&apos;s fouls, and the points they gave away by them.</extracomment>
        <translation>%1（被罚 %2 分）</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The points a handicapped player begins every frame from.</extracomment>
        <translation>让分</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>How often each player was asked to play again after a foul.</extracomment>
        <translation>令其再打</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>局数</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>局</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>胜者</translation>
    </message>
    <message>
        <source>High breaks</source>
        <translation>最高单杆</translation>
    </message>
    <message>
        <source>Breaks of %1 or more</source>
        <translation>%1 分及以上的单杆</translation>
    </message>
    <message>
        <source>None.</source>
        <extracomment>No break reached the size listed.</extracomment>
        <translation>无。</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>球员</translation>
    </message>
    <message>
        <source>At</source>
        <extracomment>The column of the times of day a break was made at.</extracomment>
        <translation>时间</translation>
    </message>
    <message>
        <source>Breaks: none</source>
        <translation>单杆：无</translation>
    </message>
    <message>
        <source>Breaks: %1</source>
        <translation>单杆：%1</translation>
    </message>
    <message>
        <source>Misses: %1</source>
        <translation>复位：%1</translation>
    </message>
    <message>
        <source>Play Again: %1</source>
        <extracomment>The players asked to play again after a foul in the frame, each with how often.</extracomment>
        <translation>令其再打：%1</translation>
    </message>
    <message>
        <source>Frame %1: %2</source>
        <translation>第 %1 局：%2</translation>
    </message>
    <message>
        <source>Winner: %1</source>
        <translation>胜者：%1</translation>
    </message>
    <message>
        <source>Won by %1</source>
        <translation>%1 胜</translation>
    </message>
    <message>
        <source>Won by %1, %2</source>
        <translation>%1 胜，%2</translation>
    </message>
    <message>
        <source>broken off by %1</source>
        <translation>%1 开球</translation>
    </message>
    <message>
        <source>from %1 %2</source>
        <extracomment>An unfinished frame: the day and the time of day it began.</extracomment>
        <translation>自 %1 %2 起</translation>
    </message>
    <message>
        <source>Game record: %1 v %2</source>
        <translation>比赛记录：%1 对 %2</translation>
    </message>
</context>
<context>
    <name>PlayTexts</name>
    <message>
        <source>Red</source>
        <extracomment>The ball on: a red</extracomment>
        <translation>红球</translation>
    </message>
    <message>
        <source>Colour</source>
        <extracomment>The ball on after a red is potted: any colour</extracomment>
        <translation>彩球</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>The ball</extracomment>
        <translation>黄球</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The ball</extracomment>
        <translation>绿球</translation>
    </message>
    <message>
        <source>Brown</source>
        <extracomment>The ball</extracomment>
        <translation>棕球</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>The ball</extracomment>
        <translation>蓝球</translation>
    </message>
    <message>
        <source>Pink</source>
        <extracomment>The ball</extracomment>
        <translation>粉球</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>The ball</extracomment>
        <translation>黑球</translation>
    </message>
    <message>
        <source>Scores Equal</source>
        <translation>比分持平</translation>
    </message>
    <message>
        <source>%1 leading by %2</source>
        <extracomment>%1 is the player, %2 the points between the scores</extracomment>
        <translation>%1 领先 %2 分</translation>
    </message>
    <message>
        <source>%1 trailing by %2</source>
        <translation>%1 落后 %2 分</translation>
    </message>
    <message>
        <source>%1: 2 misses — a third loses the frame</source>
        <extracomment>%1 is the player, who loses the frame on a third miss in a row</extracomment>
        <translation>%1：已 2 次复位 — 第三次将输掉本局</translation>
    </message>
    <message>
        <source>Frame level at %1: the black is re-spotted</source>
        <translation>本局 %1 打平：重新摆放黑球</translation>
    </message>
    <message>
        <source>%1 wins the frame %2</source>
        <extracomment>%1 is the winner, %2 the scores, the winner&apos;s first</extracomment>
        <translation>%1 以 %2 赢得本局</translation>
    </message>
    <message>
        <source>%1 wins %2</source>
        <extracomment>The game won: %1 is the winner, %2 the frames won, the winner&apos;s first</extracomment>
        <translation>%1 以 %2 获胜</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>比赛开始</translation>
    </message>
    <message>
        <source>Red potted</source>
        <translation>红球进袋</translation>
    </message>
    <message>
        <source>%1 potted</source>
        <translation>%1进袋</translation>
    </message>
    <message>
        <source>Free ball</source>
        <translation>自由球</translation>
    </message>
    <message>
        <source>End of Break</source>
        <translation>结束一杆</translation>
    </message>
    <message>
        <source>Foul and a miss of %1</source>
        <translation>犯规并复位，罚 %1 分</translation>
    </message>
    <message>
        <source>Foul of %1</source>
        <translation>犯规，罚 %1 分</translation>
    </message>
    <message>
        <source>Change Scores</source>
        <translation>修改比分</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>结束本局</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>令其再打</translation>
    </message>
    <message>
        <source>Frame awarded to player %1</source>
        <translation>本局判给选手 %1</translation>
    </message>
    <message>
        <source>End of Frame</source>
        <translation>本局结束</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text typed where a number was asked for</extracomment>
        <translation>“%1”不是有效的整数</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range (%2 to %3)</source>
        <extracomment>%1 is the number typed, %2 and %3 the least and the most taken</extracomment>
        <translation>“%1”超出范围（%2 至 %3）</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n misses</source>
        <extracomment>%1 is the player; %n the misses in a row</extracomment>
        <translation>
            <numerusform>%1：%n 次复位</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayersModel</name>
    <message>
        <source>%1 (also %2)</source>
        <extracomment>A player with the other spellings of their name merged into them.</extracomment>
        <translation>%1（又名 %2）</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>球员</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>A column: the games a player played.</extracomment>
        <translation>场次</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>A column: the games a player won.</extracomment>
        <translation>胜场</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>赢局数</translation>
    </message>
    <message>
        <source>Frames lost</source>
        <translation>输局数</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>最高单杆</translation>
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
        <translation>平均单杆（10+）</translation>
    </message>
    <message>
        <source>Fouls/frame</source>
        <translation>犯规/局</translation>
    </message>
    <message>
        <source>Given away/frame</source>
        <extracomment>A column: the points a player gave away by fouls, per frame.</extracomment>
        <translation>被罚分/局</translation>
    </message>
    <message>
        <source>Average frame</source>
        <translation>平均每局用时</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>最近一场</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1”已被写入保护。
您仍然想要删除它吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>您确定要删除“%1”吗？</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>位置和书签列表</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>文件名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>父目录</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新建文件夹(&amp;N)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>查找范围：</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>新建一个文件夹</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>查找目录</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>显示隐藏文件(&amp;H)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
目录未找到。
请检查指定的目录名是否正确。</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>侧边栏</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>选择(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>无法删除目录。</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>目录：</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
您想要替换它吗？</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>转到父目录</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>最近位置</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>更改为详情视图模式</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>详情视图</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
文件未找到。
请检查指定的文件名是否正确。</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>更改为列表视图模式</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全部是(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全部否(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>RecordWindows</name>
    <message>
        <source>League Table</source>
        <translation>联赛积分榜</translation>
    </message>
    <message>
        <source>Past Games</source>
        <translation>以往比赛</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>球员</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A window&apos;s title: the program&apos;s name, then the window&apos;s.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Save &amp;PDF…</source>
        <translation>保存 PDF(&amp;P)…</translation>
    </message>
    <message>
        <source>Save &amp;CSV…</source>
        <translation>保存 CSV(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>另存为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Collect Results</source>
        <translation>收集结果</translation>
    </message>
</context>
<context>
    <name>ScoringPadScreen</name>
    <message>
        <source>Scoring Pad</source>
        <translation>记分板</translation>
    </message>
    <message>
        <source>&amp;Serve the pad</source>
        <translation>提供记分板(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Listen on the network</source>
        <translation>在网络上监听(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy link</source>
        <translation>复制链接(&amp;C)</translation>
    </message>
    <message>
        <source>Pairing &amp;number</source>
        <translation>配对号码(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Renew code</source>
        <translation>更新代码(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Hand over</source>
        <translation>移交(&amp;H)</translation>
    </message>
    <message>
        <source>The pad is off</source>
        <translation>记分板已关闭</translation>
    </message>
    <message>
        <source>Open %1 on this machine</source>
        <translation>在本机上打开 %1</translation>
    </message>
    <message>
        <source>Open %1 on the phone or tablet</source>
        <translation>在手机或平板上打开 %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <extracomment>Another address of this machine the pad can be opened at</extracomment>
        <translation>或 %1</translation>
    </message>
    <message>
        <source>The live feed listens on this machine only (%1): no phone or tablet can reach the pad until it listens on the network.</source>
        <translation>实时直播仅在本机监听（%1）：在网络上监听之前，手机或平板无法连接记分板。</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>代码：%1</translation>
    </message>
    <message>
        <source>Pairing number %1 (%2 left)</source>
        <translation>配对号码 %1（剩余 %2）</translation>
    </message>
    <message>
        <source>A pad is scoring</source>
        <translation>有记分板正在记分</translation>
    </message>
    <message>
        <source>No pad is scoring</source>
        <translation>没有记分板在记分</translation>
    </message>
</context>
<context>
    <name>TAudienceScreen</name>
    <message>
        <source>%1 - Audience</source>
        <translation>%1 - 观众</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>球员 %1 姓名</translation>
    </message>
    <message>
        <source>Player %1 score</source>
        <translation>球员 %1 得分</translation>
    </message>
    <message>
        <source>Player %1 highest break</source>
        <translation>球员 %1 最高单杆</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>赢局数</translation>
    </message>
    <message>
        <source>Length of the game</source>
        <translation>比赛赛制</translation>
    </message>
    <message>
        <source>Current break</source>
        <translation>当前单杆</translation>
    </message>
    <message>
        <source>Ball on</source>
        <translation>目标球</translation>
    </message>
    <message>
        <source>Points remaining</source>
        <translation>台面剩余分</translation>
    </message>
    <message>
        <source>Snookers required</source>
        <translation>需要做斯诺克</translation>
    </message>
    <message>
        <source>Misses in a row</source>
        <translation>连续复位</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Frame</source>
        <extracomment>The name of the figure that shows the frame&apos;s number and running time.</extracomment>
        <translation>局</translation>
    </message>
    <message>
        <source>At the table</source>
        <translation>正在击球</translation>
    </message>
    <message>
        <source>Highest break %1</source>
        <translation>最高单杆 %1</translation>
    </message>
    <message>
        <source>Best of %1</source>
        <translation>%1 局制</translation>
    </message>
    <message>
        <source>Break %1</source>
        <translation>单杆 %1</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <translation>剩余 %1 分</translation>
    </message>
    <message>
        <source>Snookers required: %1</source>
        <translation>需要斯诺克：%1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>比赛结束</translation>
    </message>
    <message>
        <source>Frame %1 · %2</source>
        <translation>第 %1 局 · %2</translation>
    </message>
</context>
<context>
    <name>TCollectResultsScreen</name>
    <message>
        <source>%1, unfinished</source>
        <extracomment>A game collected from a venue&apos;s table before its end: &quot;Ann v Bea, 2–1, unfinished&quot;.</extracomment>
        <translation>%1，未完成</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>%1 is the reason, in the system&apos;s words.</extracomment>
        <translation>已拒绝：%1</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <extracomment>%1 is the reason, in the system&apos;s words.</extracomment>
        <translation>未写入：%1</translation>
    </message>
    <message>
        <source>Filed, in the place of an earlier version</source>
        <translation>已归档，取代较早的版本</translation>
    </message>
    <message>
        <source>On record already</source>
        <translation>已在记录中</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>已归档</translation>
    </message>
    <message>
        <source>League&apos;s &amp;broker</source>
        <translation>联赛代理服务器(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>用户(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>密码(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Certificates</source>
        <translation>证书(&amp;C)</translation>
    </message>
    <message>
        <source>The system&apos;s, unless a file is chosen</source>
        <translation>未选择文件时使用系统的证书</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Arrived</source>
        <translation>到达时间</translation>
    </message>
    <message>
        <source>Played at</source>
        <translation>比赛地点</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>比赛</translation>
    </message>
    <message>
        <source>The league&apos;s broker cannot be read: %1</source>
        <translation>无法读取联赛代理服务器的地址：%1</translation>
    </message>
    <message>
        <source>Games are not being saved, so none can be collected: %1</source>
        <translation>比赛未被保存，因此无法收集：%1</translation>
    </message>
    <message>
        <source>The league&apos;s broker cannot be reached: %1</source>
        <translation>无法连接联赛代理服务器：%1</translation>
    </message>
    <message>
        <source>The league&apos;s certificates</source>
        <translation>联赛的证书</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>证书 (*.pem *.crt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>&amp;Stop Collecting</source>
        <translation>停止收集(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start Collecting</source>
        <translation>开始收集(&amp;S)</translation>
    </message>
    <message>
        <source>Collecting from the league&apos;s broker at %1</source>
        <translation>正在从 %1 的联赛代理服务器收集</translation>
    </message>
    <message>
        <source>The league&apos;s broker at %1: %2; trying again from time to time</source>
        <extracomment>%2 is the reason, in the system&apos;s words.</extracomment>
        <translation>%1 的联赛代理服务器：%2；将不时重试</translation>
    </message>
    <message>
        <source>Reaching the league&apos;s broker at %1…</source>
        <translation>正在连接 %1 的联赛代理服务器…</translation>
    </message>
    <message>
        <source>Collecting stopped: %1. The broker keeps the records not filed for the next start</source>
        <extracomment>%1 is the reason, in the system&apos;s words; the broker keeps what was not filed.</extracomment>
        <translation>收集已停止：%1。代理服务器会保留未归档的记录，供下次启动时使用</translation>
    </message>
    <message>
        <source>Not collecting</source>
        <translation>未在收集</translation>
    </message>
    <message>
        <source>Filed: %1    Refused: %2</source>
        <translation>已归档：%1    已拒绝：%2</translation>
    </message>
    <message>
        <source>Bro&amp;wse…</source>
        <translation>浏览(&amp;W)…</translation>
    </message>
    <message>
        <source>mqtts://league.example.org</source>
        <extracomment>An example of the league&apos;s broker&apos;s address; example.org is a name kept for examples.</extracomment>
        <translation>mqtts://league.example.org</translation>
    </message>
    <message>
        <source>Certificates go with a broker in TLS, whose address begins with mqtts://</source>
        <translation>证书仅用于使用 TLS 的代理服务器，其地址以 mqtts:// 开头</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Player 1</source>
        <translation>选手 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>选手 2</translation>
    </message>
    <message>
        <source>End of Frame</source>
        <translation>本局结束</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>%1 wins the frame.</source>
        <translation>%1 赢得本局。</translation>
    </message>
    <message>
        <source>Frame was drawn, which means sudden death on black. Please select the winner:</source>
        <translation>本局打平，须重新摆放黑球决胜。请选择胜者：</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Change Scores</source>
        <translation>修改比分</translation>
    </message>
    <message>
        <source>Enter new scores</source>
        <translation>输入新比分</translation>
    </message>
    <message>
        <source>Reds on Table</source>
        <translation>台面红球</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>选手 1 得分</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>选手 2 得分</translation>
    </message>
    <message>
        <source>Reds on table</source>
        <translation>台面红球</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Foul</source>
        <translation>犯规</translation>
    </message>
    <message>
        <source>(Enter 0 to cancel foul)</source>
        <translation>（输入 0 取消犯规）</translation>
    </message>
    <message>
        <source>Foul points</source>
        <translation>犯规罚分</translation>
    </message>
    <message>
        <source>Enter 0 to cancel foul</source>
        <translation>输入 0 取消犯规</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>The referee called a miss with the foul</source>
        <translation>裁判判罚犯规并复位</translation>
    </message>
    <message>
        <source>%1 has fouled. How many points is this foul worth?</source>
        <translation>%1 犯规。此次犯规罚几分？</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>End of Game</source>
        <translation>比赛结束</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Report...</source>
        <translation>报告...</translation>
    </message>
    <message>
        <source>New Game...</source>
        <translation>新比赛...</translation>
    </message>
</context>
<context>
    <name>TLeagueScreen</name>
    <message>
        <source>unfinished</source>
        <extracomment>A game in the league&apos;s results.</extracomment>
        <translation>未完成</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>平局</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The column of the places in the standings.</extracomment>
        <translation>名次</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>球员</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>场次</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>胜场</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>平局</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>负场</translation>
    </message>
    <message>
        <source>Frames for</source>
        <translation>得局</translation>
    </message>
    <message>
        <source>Frames against</source>
        <translation>失局</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>净胜局</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>最高单杆</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>局数</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>单杆</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>局</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>赛果</translation>
    </message>
    <message>
        <source>Breaks of 50 and over</source>
        <translation>50 分及以上的单杆</translation>
    </message>
    <message>
        <source>&amp;Competition</source>
        <translation>赛事(&amp;C)</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>赛事</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>从(&amp;F)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>到(&amp;T)</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Points for a win</source>
        <translation>胜一场得分</translation>
    </message>
    <message>
        <source>Points for a draw</source>
        <translation>平一场得分</translation>
    </message>
    <message>
        <source>Points for a loss</source>
        <translation>负一场得分</translation>
    </message>
    <message>
        <source>a draw</source>
        <extracomment>Follows &quot;Points for a win&quot; and its box: the points for a draw.</extracomment>
        <translation>平局</translation>
    </message>
    <message>
        <source>a loss</source>
        <extracomment>Follows &quot;a draw&quot; and its box: the points for a loss.</extracomment>
        <translation>负</translation>
    </message>
    <message>
        <source>The games on record cannot be read: %1</source>
        <translation>无法读取已记录的比赛：%1</translation>
    </message>
    <message>
        <source>The points cannot be kept: %1</source>
        <translation>无法保存积分规则：%1</translation>
    </message>
    <message>
        <source>The table cannot be read: %1</source>
        <translation>无法读取积分榜：%1</translation>
    </message>
    <message>
        <source>No game on record is in a competition: give one at the setup, or in Past Games</source>
        <translation>没有已记录的比赛属于任何赛事：可在设置时或在“以往比赛”中指定</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 场比赛</translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n 场比赛</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainScreen</name>
    <message>
        <source>&amp;Game</source>
        <translation>比赛(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>新比赛(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>报告(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Past Games...</source>
        <translation>以往比赛(&amp;P)...</translation>
    </message>
    <message>
        <source>P&amp;layers…</source>
        <translation>球员(&amp;L)…</translation>
    </message>
    <message>
        <source>League &amp;Table…</source>
        <translation>联赛积分榜(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Open Record...</source>
        <translation>打开记录(&amp;O)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>局(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>令其再打(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Audience Display</source>
        <translation>观众显示屏(&amp;A)</translation>
    </message>
    <message>
        <source>Audience &amp;Full Screen</source>
        <translation>观众显示屏全屏(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Live Feed</source>
        <translation>直播数据(&amp;L)</translation>
    </message>
    <message>
        <source>Scoring &amp;Pad…</source>
        <translation>手机计分板(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>按键(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Award Frame to %1</source>
        <translation>判 %1 赢得本局</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>语言(&amp;G)</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>全屏(&amp;U)</translation>
    </message>
    <message>
        <source>Resi&amp;zable Window</source>
        <translation>可调整窗口大小(&amp;Z)</translation>
    </message>
    <message>
        <source>Yellow ball</source>
        <translation>黄球</translation>
    </message>
    <message>
        <source>Green ball</source>
        <translation>绿球</translation>
    </message>
    <message>
        <source>Brown ball</source>
        <translation>棕球</translation>
    </message>
    <message>
        <source>Blue ball</source>
        <translation>蓝球</translation>
    </message>
    <message>
        <source>Pink ball</source>
        <translation>粉球</translation>
    </message>
    <message>
        <source>Black ball</source>
        <translation>黑球</translation>
    </message>
    <message>
        <source>%1, on</source>
        <extracomment>A ball the next press would take: &quot;Pink ball, on&quot;</extracomment>
        <translation>%1，可打</translation>
    </message>
    <message>
        <source>Snooker table</source>
        <translation>斯诺克球台</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <extracomment>A ball&apos;s tooltip: %1 the ball, %2 the key that pots it</extracomment>
        <translation>%1（按键 %2）</translation>
    </message>
    <message>
        <source>Player %1 at the table</source>
        <translation>选手 %1 在台上</translation>
    </message>
    <message>
        <source>Red ball</source>
        <translation>红球</translation>
    </message>
    <message>
        <source>Reds left</source>
        <translation>剩余红球</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>选手 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>选手 2</translation>
    </message>
    <message>
        <source>Frames won</source>
        <translation>已胜局数</translation>
    </message>
    <message>
        <source>Player %1 score</source>
        <translation>选手 %1 得分</translation>
    </message>
    <message>
        <source>Highest Break:</source>
        <translation>最高单杆：</translation>
    </message>
    <message>
        <source>Fouls:</source>
        <translation>犯规：</translation>
    </message>
    <message>
        <source>Current Break</source>
        <translation>本杆得分</translation>
    </message>
    <message>
        <source>Frame Stats</source>
        <extracomment>The statistics of the frame in play</extracomment>
        <translation>本局统计</translation>
    </message>
    <message>
        <source>Game Stats</source>
        <extracomment>The statistics of the whole game</extracomment>
        <translation>全场统计</translation>
    </message>
    <message>
        <source>Player %1 current break</source>
        <translation>选手 %1 本杆得分</translation>
    </message>
    <message>
        <source>Player %1 frame highest break</source>
        <translation>选手 %1 本局最高单杆</translation>
    </message>
    <message>
        <source>Player %1 frame fouls</source>
        <translation>选手 %1 本局犯规</translation>
    </message>
    <message>
        <source>Player %1 game highest break</source>
        <translation>选手 %1 全场最高单杆</translation>
    </message>
    <message>
        <source>Player %1 game fouls</source>
        <translation>选手 %1 全场犯规</translation>
    </message>
    <message>
        <source>Time / Date</source>
        <translation>时间 / 日期</translation>
    </message>
    <message>
        <source>Time and date</source>
        <translation>时间和日期</translation>
    </message>
    <message>
        <source>The Cuetally scoreboard v3.0</source>
        <translation>Cuetally 记分牌 v3.0</translation>
    </message>
    <message>
        <source>Scores Equal</source>
        <translation>比分持平</translation>
    </message>
    <message>
        <source>? Remaining</source>
        <translation>剩余 ?</translation>
    </message>
    <message>
        <source>Possible Break: ?</source>
        <translation>可能单杆：?</translation>
    </message>
    <message>
        <source>Scoring Information</source>
        <translation>记分信息</translation>
    </message>
    <message>
        <source>Player %1 lead</source>
        <translation>选手 %1 领先分</translation>
    </message>
    <message>
        <source>Player %1 points remaining</source>
        <translation>选手 %1 台面剩余分</translation>
    </message>
    <message>
        <source>Player %1 possible break</source>
        <translation>选手 %1 可能单杆</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>结束本局</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Foul</source>
        <translation>犯规</translation>
    </message>
    <message>
        <source>key /</source>
        <translation>按键 /</translation>
    </message>
    <message>
        <source>Freeball Potted</source>
        <translation>自由球进袋</translation>
    </message>
    <message>
        <source>key *</source>
        <translation>按键 *</translation>
    </message>
    <message>
        <source>Change Scores</source>
        <translation>修改比分</translation>
    </message>
    <message>
        <source>End of Break</source>
        <translation>结束一杆</translation>
    </message>
    <message>
        <source>key 0 or the keypad&apos;s Enter</source>
        <translation>按键 0 或小键盘回车键</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 the button, %2 its keys</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Ball on</source>
        <translation>目标球</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>开始新比赛</translation>
    </message>
    <message>
        <source>Fouls: %1 (%2)</source>
        <extracomment>The fouls a player has made, and in brackets the points they gave away</extracomment>
        <translation>犯规：%1（%2）</translation>
    </message>
    <message>
        <source>Highest Break: %1</source>
        <translation>最高单杆：%1</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>The points left on the table</extracomment>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>Possible Break: %1</source>
        <translation>可能单杆：%1</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Games are not being saved: %1</source>
        <translation>比赛未被保存：%1</translation>
    </message>
    <message>
        <source>The last steps are not on disk yet: %1</source>
        <translation>最近几步尚未写入磁盘：%1</translation>
    </message>
    <message>
        <source>The game cannot be written to disk: %1. Scoring goes on; every step is kept and written as soon as the disk takes it</source>
        <translation>无法将比赛写入磁盘：%1。记分继续进行；每一步都会保留，并在磁盘可用时立即写入</translation>
    </message>
    <message>
        <source>The game can no longer be saved: %1 (%2). Scoring goes on, but nothing more is written to disk</source>
        <translation>比赛无法再保存：%1（%2）。记分继续进行，但不会再写入磁盘</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>记分牌</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>Short, in the menu bar: the tooltip says why</extracomment>
        <translation>未保存</translation>
    </message>
    <message>
        <source>Not on the broker</source>
        <extracomment>Short, in the menu bar: the venue&apos;s broker refused the table; the tooltip says why</extracomment>
        <translation>未连接代理服务器</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the step taken back: &quot;Undo Pink potted&quot;</extracomment>
        <translation>撤销：%1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the step put back: &quot;Redo Pink potted&quot;</extracomment>
        <translation>恢复：%1(&amp;R)</translation>
    </message>
    <message>
        <source>The scoring pad&apos;s pairing cannot be kept for the next run: %1 cannot be made readable by this user alone</source>
        <translation>无法为下次运行保留记分板配对：无法将 %1 设为仅当前用户可读</translation>
    </message>
    <message>
        <source>The live feed cannot listen on the network on port %1: %2</source>
        <translation>实时直播无法在网络端口 %1 上监听：%2</translation>
    </message>
    <message>
        <source>Live Feed</source>
        <translation>实时直播</translation>
    </message>
    <message>
        <source>The port to serve the live feed on:</source>
        <translation>实时直播使用的端口：</translation>
    </message>
    <message>
        <source>The live feed cannot start on port %1: %2</source>
        <translation>实时直播无法在端口 %1 上启动：%2</translation>
    </message>
    <message>
        <source>Live feed open to the network at %1</source>
        <translation>实时直播已在网络上开放：%1</translation>
    </message>
    <message>
        <source>Scoring pad open to the network</source>
        <translation>记分板已在网络上开放</translation>
    </message>
    <message>
        <source>Live feed at %1</source>
        <translation>实时直播：%1</translation>
    </message>
    <message>
        <source>The game cannot be taken up: %1</source>
        <translation>无法继续这场比赛：%1</translation>
    </message>
    <message>
        <source>&amp;League</source>
        <translation>联赛(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Collect Results…</source>
        <translation>收集结果(&amp;C)…</translation>
    </message>
    <message>
        <source>Collecting results</source>
        <extracomment>Short, in the menu bar: League &gt; Collect Results… is collecting</extracomment>
        <translation>正在收集结果</translation>
    </message>
</context>
<context>
    <name>TPastGamesScreen</name>
    <message>
        <source>&amp;Report...</source>
        <translation>报告(&amp;R)...</translation>
    </message>
    <message>
        <source>Re&amp;sume</source>
        <extracomment>Takes up the game chosen, to play it on.</extracomment>
        <translation>继续(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>删除(&amp;D)...</translation>
    </message>
    <message>
        <source>Co&amp;mpetition...</source>
        <translation>赛事(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Games are not being saved: %1</source>
        <translation>比赛未被保存：%1</translation>
    </message>
    <message>
        <source>The games on record cannot be read: %1</source>
        <translation>无法读取已记录的比赛：%1</translation>
    </message>
    <message>
        <source>1 game on record</source>
        <translation>已记录 1 场比赛</translation>
    </message>
    <message numerus="yes">
        <source>%n games on record</source>
        <translation>
            <numerusform>已记录 %n 场比赛</numerusform>
        </translation>
    </message>
    <message>
        <source>The game&apos;s report cannot be shown: %1</source>
        <translation>无法显示该比赛的报告：%1</translation>
    </message>
    <message>
        <source>The scoreboard is waiting for an answer in another window: answer it, then take up the game</source>
        <translation>记分板正在另一个窗口中等待回答：请先回答，再继续这场比赛</translation>
    </message>
    <message>
        <source>Take up another game</source>
        <translation>继续另一场比赛</translation>
    </message>
    <message>
        <source>The game cannot be taken up: %1</source>
        <translation>无法继续这场比赛：%1</translation>
    </message>
    <message>
        <source>Delete the game %1, last played %2 (%3)? It cannot be brought back.</source>
        <translation>删除比赛 %1（最近一次于 %2，%3）？删除后无法恢复。</translation>
    </message>
    <message>
        <source>The game cannot be deleted: %1</source>
        <translation>无法删除这场比赛：%1</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>赛事</translation>
    </message>
    <message>
        <source>The competition the game %1 counts for (none when empty):</source>
        <translation>比赛 %1 计入的赛事（留空表示无）：</translation>
    </message>
    <message>
        <source>The competition cannot be set: %1</source>
        <translation>无法设置赛事：%1</translation>
    </message>
</context>
<context>
    <name>TPlayerPage</name>
    <message>
        <source>%1, unfinished</source>
        <translation>%1，未完成</translation>
    </message>
    <message>
        <source>Won %1</source>
        <translation>胜 %1</translation>
    </message>
    <message>
        <source>Drawn %1</source>
        <translation>平 %1</translation>
    </message>
    <message>
        <source>Lost %1</source>
        <translation>负 %1</translation>
    </message>
    <message>
        <source>Played %1, won %2 · frames won %3, lost %4 · %5 points</source>
        <translation>比赛 %1 场，胜 %2 场 · 赢 %3 局，输 %4 局 · 共 %5 分</translation>
    </message>
    <message>
        <source>Highest break %1 · breaks of 50+: %2, of 100+: %3 · average break of 10+: %4</source>
        <translation>最高单杆 %1 · 50+ 单杆：%2，100+：%3 · 平均单杆（10+）：%4</translation>
    </message>
    <message>
        <source>Fouls per frame %1 · points given away per frame %2 · average frame %3</source>
        <translation>每局犯规 %1 · 每局被罚分 %2 · 平均每局 %3</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>场次</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>对手</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Highest break</source>
        <translation>最高单杆</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>赛事</translation>
    </message>
    <message>
        <source>the player is no longer on record</source>
        <translation>该球员已不在记录中</translation>
    </message>
    <message>
        <source>The game&apos;s report cannot be shown: %1</source>
        <translation>无法显示该比赛的报告：%1</translation>
    </message>
</context>
<context>
    <name>TPlayersScreen</name>
    <message>
        <source>Find a player</source>
        <translation>查找球员</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Merge…</source>
        <extracomment>Counts several spellings of a name as one player.</extracomment>
        <translation>合并(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;Split…</source>
        <extracomment>Counts a spelling merged into a player as a player of its own again.</extracomment>
        <translation>拆分(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>The games on record cannot be read: %1</source>
        <translation>无法读取已记录的比赛：%1</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 名球员</translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n 名球员</numerusform>
        </translation>
    </message>
    <message>
        <source>The player&apos;s page cannot be shown: %1</source>
        <translation>无法显示该球员的页面：%1</translation>
    </message>
    <message>
        <source>Merge players</source>
        <translation>合并球员</translation>
    </message>
    <message>
        <source>Count %1 as one player, named:</source>
        <translation>将 %1 算作同一名球员，名字为：</translation>
    </message>
    <message>
        <source>The players cannot be merged: %1</source>
        <translation>无法合并球员：%1</translation>
    </message>
    <message>
        <source>Split a spelling off</source>
        <translation>拆分出一种写法</translation>
    </message>
    <message>
        <source>Count as a player of its own the spelling of %1:</source>
        <translation>将 %1 的这种写法算作单独的球员：</translation>
    </message>
    <message>
        <source>The spelling cannot be split off: %1</source>
        <translation>无法拆分这种写法：%1</translation>
    </message>
</context>
<context>
    <name>TReportScreen</name>
    <message>
        <source>Frame</source>
        <translation>局</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>球员</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>单杆</translation>
    </message>
    <message>
        <source>Made at</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>No game in play</source>
        <translation>没有进行中的比赛</translation>
    </message>
    <message>
        <source>%1 · best of %2</source>
        <translation>%1 · %2 局制</translation>
    </message>
    <message>
        <source>In play: %1 · best of %2</source>
        <translation>进行中：%1 · %2 局制</translation>
    </message>
    <message>
        <source>Unfinished: %1 · best of %2</source>
        <translation>未完成：%1 · %2 局制</translation>
    </message>
    <message>
        <source>average frame %1</source>
        <translation>平均每局 %1</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <translation>让分 %1</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>得分 %1</translation>
    </message>
    <message>
        <source>highest breaks %1</source>
        <translation>最高单杆 %1</translation>
    </message>
    <message>
        <source>fouls %1 (%2 points)</source>
        <translation>犯规 %1（%2 分）</translation>
    </message>
    <message>
        <source>misses %1</source>
        <translation>复位 %1</translation>
    </message>
    <message>
        <source>Play Again %1</source>
        <extracomment>How often each player was asked to play again after a foul.</extracomment>
        <translation>令其再打 %1</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>胜者</translation>
    </message>
    <message>
        <source>Highest breaks</source>
        <translation>最高单杆</translation>
    </message>
    <message>
        <source>Fouls</source>
        <translation>犯规</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>A column: how often each player was asked to play again after a foul.</extracomment>
        <translation>令其再打</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>on the black</source>
        <extracomment>A frame&apos;s winner, while a level frame waits for its re-spotted black.</extracomment>
        <translation>黑球决胜</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>No breaks of %1 and over</source>
        <translation>没有 %1 分及以上的单杆</translation>
    </message>
    <message>
        <source>Breaks of %1 and over</source>
        <translation>%1 分及以上的单杆</translation>
    </message>
    <message>
        <source>Frame %1: won by %2 in %3</source>
        <translation>第 %1 局：%2 胜，用时 %3</translation>
    </message>
    <message>
        <source>Frame %1: won by %2 in %3, %4</source>
        <translation>第 %1 局：%2 胜，用时 %3，%4</translation>
    </message>
    <message>
        <source>Frame %1: level, to be settled on the black</source>
        <translation>第 %1 局：打平，将以黑球决胜</translation>
    </message>
    <message>
        <source>Frame %1: in play</source>
        <translation>第 %1 局：进行中</translation>
    </message>
    <message>
        <source>Frame %1: unfinished</source>
        <translation>第 %1 局：未完成</translation>
    </message>
</context>
<context>
    <name>TSetupForm</name>
    <message>
        <source>%1 v %2, frames %3-%4, %5-%6 in the frame, last played %7 %8</source>
        <extracomment>A game on record: %1 v %2 the players, %3-%4 the frames won, %5-%6 the scores in the frame in play, %7 %8 the date and the time it was last played</extracomment>
        <translation>%1 对 %2，局分 %3-%4，本局 %5-%6，最后进行于 %7 %8</translation>
    </message>
    <message>
        <source>Player 1 Name</source>
        <translation>选手 1 姓名</translation>
    </message>
    <message>
        <source>Player 2 Name</source>
        <translation>选手 2 姓名</translation>
    </message>
    <message>
        <source>First to</source>
        <translation>先胜</translation>
    </message>
    <message>
        <source>frames wins</source>
        <translation>局者胜</translation>
    </message>
    <message>
        <source>Player 1 name</source>
        <translation>选手 1 姓名</translation>
    </message>
    <message>
        <source>Player 2 name</source>
        <translation>选手 2 姓名</translation>
    </message>
    <message>
        <source>Frames to win</source>
        <translation>获胜所需局数</translation>
    </message>
    <message>
        <source>Records</source>
        <extracomment>The button that offers the windows over the record of games</extracomment>
        <translation>记录</translation>
    </message>
    <message>
        <source>Past Games, Players, the League Table and Help (Alt+R)</source>
        <translation>往场比赛、选手、联赛积分榜和帮助 (Alt+R)</translation>
    </message>
    <message>
        <source>Player 1 Score</source>
        <translation>选手 1 得分</translation>
    </message>
    <message>
        <source>Player 2 Score</source>
        <translation>选手 2 得分</translation>
    </message>
    <message>
        <source>Player 1 Frames Won</source>
        <translation>选手 1 已胜局数</translation>
    </message>
    <message>
        <source>Player 2 Frames Won</source>
        <translation>选手 2 已胜局数</translation>
    </message>
    <message>
        <source>Reds on Table</source>
        <translation>台面红球</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>选手 1 得分</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>选手 2 得分</translation>
    </message>
    <message>
        <source>Player 1 frames won</source>
        <translation>选手 1 已胜局数</translation>
    </message>
    <message>
        <source>Player 2 frames won</source>
        <translation>选手 2 已胜局数</translation>
    </message>
    <message>
        <source>Reds on table</source>
        <translation>台面红球</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>赛事</translation>
    </message>
    <message>
        <source>Player 1 Start</source>
        <translation>选手 1 让分</translation>
    </message>
    <message>
        <source>Player 2 Start</source>
        <translation>选手 2 让分</translation>
    </message>
    <message>
        <source>Broke Off</source>
        <translation>开球</translation>
    </message>
    <message>
        <source>Player 1 start</source>
        <translation>选手 1 让分</translation>
    </message>
    <message>
        <source>Player 2 start</source>
        <translation>选手 2 让分</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>更多设置</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>选手 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>选手 2</translation>
    </message>
    <message>
        <source>Broke off</source>
        <translation>开球方</translation>
    </message>
    <message>
        <source>Who broke off the frame the game starts in</source>
        <translation>比赛开始时那一局的开球方</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Takes up the unfinished game offered</extracomment>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>Times</name>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分</translation>
    </message>
    <message>
        <source>%1 (+1 day)</source>
        <translation>%1（+1 天）</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n days)</source>
        <translation>
            <numerusform>%1（+%n 天）</numerusform>
        </translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <extracomment>The form of a day on the printed pages, as Qt&apos;s dates read it: ddd the day&apos;s short name, d the day, MMM the month&apos;s short name, yyyy the year.</extracomment>
        <translation>yyyy年M月d日 ddd</translation>
    </message>
</context>
</TS>
