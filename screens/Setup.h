#pragma once
// The setup window: the players' names and the frames that win the game, and
// behind "More..." the scores, frames won and reds to start from. "OK" reads
// every number; a number it cannot take is reported and the window stays.

#include "Form.h"
#include "matchstate.h"

class Button;
class EditBox;
class GroupBox;

class TSetupForm : public Form {
    Q_OBJECT
public:
    TSetupForm();

    // What "OK" accepted; the hand-off reads it once the window has closed.
    const scoring::GameSetup &accepted() const { return m_accepted; }

private:
    void Button1Click();
    void BitBtn1Click();
    void setExpanded(bool expanded);

    GroupBox *m_moreSettings = nullptr;
    EditBox *m_p1nameeditbox = nullptr;
    EditBox *m_p2nameeditbox = nullptr;
    EditBox *m_firsttoeditbox = nullptr;
    EditBox *m_p1scoreeditbox = nullptr;
    EditBox *m_p2scoreeditbox = nullptr;
    EditBox *m_p1frameswoneditbox = nullptr;
    EditBox *m_p2frameswoneditbox = nullptr;
    EditBox *m_redsontableeditbox = nullptr;
    Button *m_more = nullptr;
    scoring::GameSetup m_accepted;
};

extern TSetupForm *SetupForm;
