#include "common/widgets/qtmessageboxes.h"
#include "common/widgets/heldkeyguard.h"
#include "common/widgets/titleroom.h"
#include <QAbstractButton>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <vector>

namespace common {
namespace {

std::vector<QMessageBox::StandardButton> buttonsOfStyle(int style)
{
    switch (mb::buttonsOf(style)) {
    case mb::OkCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
    case mb::AbortRetryIgnore: return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case mb::YesNoCancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case mb::YesNo: return {QMessageBox::Yes, QMessageBox::No};
    case mb::RetryCancel: return {QMessageBox::Retry, QMessageBox::Cancel};
    default: return {QMessageBox::Ok};
    }
}

QMessageBox::Icon iconOfStyle(int style)
{
    switch (mb::iconOf(style)) {
    case mb::Critical: return QMessageBox::Critical;
    case mb::Question: return QMessageBox::Question;
    case mb::Exclamation: return QMessageBox::Warning;
    case mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A Yes/No question that Escape and the close box back out of. A plain message box takes No
// as its escape button, and No may mean "drop the entries": the box closes without a button
// instead, which answers Cancel.
class YesNoQuestion final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

} // namespace

std::unique_ptr<QMessageBox> QtMessageBoxes::buildBox(const QString& prompt, int style, const QString& title,
                                                      QWidget* parent)
{
    std::unique_ptr<QMessageBox> box = mb::buttonsOf(style) == mb::YesNo ? std::make_unique<YesNoQuestion>(parent)
                                                                         : std::make_unique<QMessageBox>(parent);
    box->setText(prompt);
    box->setIcon(iconOfStyle(style));
    box->setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    const std::vector<QMessageBox::StandardButton> buttons = buttonsOfStyle(style);
    QMessageBox::StandardButtons all;
    for (QMessageBox::StandardButton b : buttons)
        all |= b;
    box->setStandardButtons(all);
    std::size_t defaultIndex = 0;
    if (style & mb::DefaultButton3)
        defaultIndex = 2;
    else if (style & mb::DefaultButton2)
        defaultIndex = 1;
    box->setDefaultButton(buttons[std::min(defaultIndex, buttons.size() - 1)]);
    // The box sizes itself to its text when shown; a row as wide as the title needs keeps it from
    // cutting its title short. Added last: setting the icon or text builds the layout anew.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleRoom(parent, box->windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

int QtMessageBoxes::answerOf(QMessageBox::StandardButton button, int style)
{
    switch (button) {
    case QMessageBox::Ok: return mb::Ok;
    case QMessageBox::Cancel: return mb::Cancel;
    case QMessageBox::Abort: return mb::Abort;
    case QMessageBox::Retry: return mb::Retry;
    case QMessageBox::Ignore: return mb::Ignore;
    case QMessageBox::Yes: return mb::Yes;
    case QMessageBox::No: return mb::No;
    default: break;
    }
    if (mb::buttonsOf(style) == mb::YesNo)
        return mb::Cancel;
    for (QMessageBox::StandardButton b : buttonsOfStyle(style))
        if (b == QMessageBox::Cancel)
            return mb::Cancel;
    return mb::firstAnswer(style);
}

int QtMessageBoxes::present(const QString& prompt, int style, const QString& title)
{
    const std::unique_ptr<QMessageBox> box = buildBox(prompt, style, title.isEmpty() ? m_defaultTitle : title, m_parent);
    // A message often follows a dialog closed with Enter: that key, still held, must not answer it.
    const HeldKeyGuard guard(box.get());
    box->exec();
    return answerOf(box->standardButton(box->clickedButton()), style);
}

} // namespace common
