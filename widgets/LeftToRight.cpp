#include "LeftToRight.h"

#include <QLabel>
#include <QTextDocument>
#include <QTextOption>

namespace lefttoright {

void keep(QLabel *label)
{
    label->setLayoutDirection(Qt::LeftToRight);
    // The document is the label's own, made with its text.
    for (QTextDocument *document : label->findChildren<QTextDocument *>()) {
        QTextOption option = document->defaultTextOption();
        option.setTextDirection(Qt::LeftToRight);
        document->setDefaultTextOption(option);
    }
}

} // namespace lefttoright
