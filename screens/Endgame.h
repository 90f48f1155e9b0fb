#pragma once
// End of Game: the game is over; its one button ends the program.

#include "Form.h"

class TForm4 : public Form {
    Q_OBJECT
public:
    TForm4();

private:
    void Button1Click();
};

extern TForm4 *Form4;
