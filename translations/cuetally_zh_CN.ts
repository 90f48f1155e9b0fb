<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</context>
</TS>
