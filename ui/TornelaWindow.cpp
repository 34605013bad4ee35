#include "TornelaWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include "ClockText.h"
#include "ColorCode.h"
#include "GameFont.h"
#include "GameMessages.h"
#include "MoveLogDelegate.h"
#include "PegPicture.h"
#include "PictureBox.h"
#include "WindowIcon.h"
#include "WindowLayout.h"
#include "WrappingButton.h"

namespace tornela {

namespace {

const QColor kLightYellow(255, 255, 192);
const QColor kLightCyan(192, 255, 255);
const QColor kDarkRed(64, 0, 0);
const QColor kPurple(128, 0, 128);
constexpr double kFontPoints = 9.6;
constexpr double kSmallFontPoints = 7.8;
constexpr int kTickMilliseconds = 1000;

QColor ToQColor(ColorValue value) {
    constexpr int kByte = 8;
    constexpr ColorValue kMask = 0xFF;
    return {static_cast<int>(value & kMask), static_cast<int>((value >> kByte) & kMask),
            static_cast<int>((value >> (2 * kByte)) & kMask)};
}

QString Indexed(const QString& name, int index) { return QStringLiteral("%1_%2").arg(name).arg(index); }

/// The real message box: caption, text, one OK button and no icon.
void ShowMessageBox(QWidget* parent, const QString& caption, const QString& text) {
    QString shown = text;
    // Qt breaks lines at line feeds; the texts keep their classic lone carriage returns.
    shown.replace(QChar(u'\r'), QChar(u'\n'));
    QMessageBox box(QMessageBox::NoIcon, caption, shown, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setIcon({});  // a plain OK, like the rest of the window's buttons
    box.exec();
}

}  // namespace

TornelaWindow::TornelaWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      presentMessage_(
          [this](const QString& caption, const QString& text) { ShowMessageBox(this, caption, text); }) {
    setObjectName(QStringLiteral("frmTornela"));
    setWindowTitle(QStringLiteral("Торнела"));
    setWindowIcon(WindowIcon());
    setFont(GameFont(kFontPoints));
    setFixedSize(ToPixels({0, 0, layout::kClientWidth, layout::kClientHeight}).size());

    // Creation order is stacking order: what is made later covers what was made earlier.
    CreatePlatforms();
    CreateSidePanel();
    CreateRings();

    tmr = new QTimer(this);
    tmr->setObjectName(QStringLiteral("tmr"));
    tmr->setInterval(kTickMilliseconds);
    connect(tmr, &QTimer::timeout, this, &TornelaWindow::Tick);
    tmr->start();
}

void TornelaWindow::CreatePlatforms() {
    const QColor face = palette().color(QPalette::Window);
    const QPixmap pegPicture = PegPicture(qApp->devicePixelRatio());
    for (PlatformIndex j = 0; j < kPlatforms; ++j) {
        Label.at(j) = new QLabel(QString::number(j + 1), this);
        Label.at(j)->setObjectName(Indexed(QStringLiteral("Label"), j));
        Label.at(j)->setAlignment(Qt::AlignCenter);
        QPalette captionPalette = Label.at(j)->palette();
        captionPalette.setColor(QPalette::WindowText, kPurple);
        Label.at(j)->setPalette(captionPalette);
        Label.at(j)->setGeometry(ToPixels(layout::PlatformCaption(j)));
    }
    for (PlatformIndex j = 0; j < kPlatforms; ++j) {
        Stolva.at(j) = CreatePlatformElement(Indexed(QStringLiteral("Stolva"), j), j, face, false);
        Stolva.at(j)->setGeometry(ToPixels(layout::BaseArea(j)));
    }
    for (PlatformIndex j = 0; j < kPlatforms; ++j) {
        Peg.at(j) = CreatePlatformElement(Indexed(QStringLiteral("Peg"), j), j, kLightYellow, true);
        Peg.at(j)->setGeometry(ToPixels(layout::PegBox(j)));
        Peg.at(j)->SetPicture(pegPicture);
    }
}

void TornelaWindow::CreateSidePanel() {
    lblTime = new QLabel(this);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblTime->setAlignment(Qt::AlignCenter);
    lblTime->setFrameShape(QFrame::Box);
    lblTime->setLineWidth(1);
    lblTime->setAutoFillBackground(true);
    QPalette timePalette = lblTime->palette();
    timePalette.setColor(QPalette::Window, kLightYellow);
    timePalette.setColor(QPalette::WindowText, Qt::black);
    lblTime->setPalette(timePalette);
    lblTime->setGeometry(ToPixels(layout::kTimeLabel));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    QPalette listPalette = List1->palette();
    listPalette.setColor(QPalette::Text, kDarkRed);
    List1->setPalette(listPalette);
    // Each move repaints the visible log, so its entries are kept cheap: all one line of one font
    // (measuring one measures all, however long the log), painted plainly, and without shaping,
    // which Cyrillic letters and digits do not need.
    List1->setUniformItemSizes(true);
    List1->setItemDelegate(new MoveLogDelegate(List1));
    QFont listFont = font();
    listFont.setStyleStrategy(QFont::PreferNoShaping);
    List1->setFont(listFont);
    List1->setGeometry(ToPixels(layout::kMoveList));

    CmdNew = new WrappingButton(QStringLiteral("Начать заново"), this, QStringLiteral("CmdNew"));
    CmdNew->setGeometry(ToPixels(layout::kNewButton));
    CmdRefer = new WrappingButton(QStringLiteral("Подсказка"), this, QStringLiteral("CmdRefer"));
    CmdRefer->setGeometry(ToPixels(layout::kReferButton));
    CmdAbout = new WrappingButton(QStringLiteral("О программе"), this, QStringLiteral("CmdAbout"));
    CmdAbout->setGeometry(ToPixels(layout::kAboutButton));
    CmdAbout->setFont(GameFont(kSmallFontPoints));
    CmdEnd = new WrappingButton(QStringLiteral("Выход"), this, QStringLiteral("CmdEnd"));
    CmdEnd->setGeometry(ToPixels(layout::kEndButton));

    connect(CmdNew, &QPushButton::clicked, this, [this] {
        List1->clear();
        NewGame();
    });
    connect(CmdRefer, &QPushButton::clicked, this,
            [this] { ShowMessage(message::kHintCaption, message::HintText(ringSet_.RingCount)); });
    connect(CmdAbout, &QPushButton::clicked, this,
            [this] { ShowMessage(message::kAboutCaption, message::AboutText()); });
    connect(CmdEnd, &QPushButton::clicked, qApp, &QApplication::quit);

    const QColor face = palette().color(QPalette::Window);
    for (int i = 1; i <= kMaxRings; ++i) {
        Ring.at(i) = new PictureBox(this, Indexed(QStringLiteral("Ring"), i), true);
        Ring.at(i)->SetBackground(face);
        Ring.at(i)->setGeometry(ToPixels(layout::PreviewBox(i)));
    }
}

void TornelaWindow::CreateRings() {
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            auto* element =
                CreatePlatformElement(QStringLiteral("Ring%1_%2").arg(ring).arg(j), j, kLightCyan, true);
            element->setGeometry(ToPixels(layout::RingBox(ring, j, ring, true)));
            BoardRings.at(ring).at(j) = element;
        }
    }
}

PictureBox* TornelaWindow::CreatePlatformElement(const QString& name, PlatformIndex platform,
                                                 const QColor& background, bool bordered) {
    auto* element = new PictureBox(this, name, bordered, platform);
    element->SetBackground(background);
    connect(element, &PictureBox::Pressed, this, &TornelaWindow::BeginMove);
    connect(element, &PictureBox::Released, this, &TornelaWindow::FinishDrag);
    return element;
}

void TornelaWindow::SetMessagePresenter(MessagePresenter presenter) {
    presentMessage_ = std::move(presenter);
}

void TornelaWindow::ShowMessage(const QString& caption, const QString& text) {
    presentMessage_(caption, text);
}

void TornelaWindow::Load() {
    ringSet_ = LoadRingSet();
    NewGame();
}

void TornelaWindow::NewGame() {
    ColourRings();
    ResetBoard(board_, ringSet_.RingCount);
    DrawRings();
    ShowMessage(message::kTaskCaption, message::TaskText(ringSet_.RingCount));
    TickCount = 0;
}

void TornelaWindow::ColourRings() {
    for (int i = ringSet_.RingCount + 1; i <= kMaxRings; ++i) {
        Ring.at(i)->hide();
    }
    for (int i = 1; i <= ringSet_.RingCount; ++i) {
        const QColor colour = ToQColor(ColorFromCode(ringSet_.RingCodes.at(i)));
        Ring.at(i)->show();
        Ring.at(i)->SetBackground(colour);
        for (PictureBox* element : BoardRings.at(i)) {
            element->SetBackground(colour);
        }
    }
}

void TornelaWindow::DrawRings() {
    std::array<int, kPlatforms> stackHeight{};
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            const bool onPlatform = board_.Occupied.at(j).at(ring) == kFlagSet;
            if (onPlatform) {
                ++stackHeight.at(j);
            }
            BoardRings.at(ring).at(j)->setGeometry(
                ToPixels(layout::RingBox(ring, j, stackHeight.at(j), onPlatform)));
        }
    }
}

void TornelaWindow::BeginMove(PlatformIndex platform) { SourcePlatform = platform; }

void TornelaWindow::EndMove(PlatformIndex platform) {
    TargetPlatform = platform;
    if (const auto entry = TryMove(board_, ringSet_, SourcePlatform, TargetPlatform)) {
        List1->addItem(QString::fromStdString(*entry));
        QListWidgetItem* added = List1->item(static_cast<int>(board_.MoveCount - 1));
        List1->setCurrentItem(added);
        List1->scrollToItem(added);
    }
    DrawRings();
}

void TornelaWindow::FinishDrag(QPointF globalPosition) {
    const auto* target = qobject_cast<PictureBox*>(childAt(mapFromGlobal(globalPosition).toPoint()));
    if (target != nullptr && target->Platform() != PictureBox::kNoPlatform) {
        EndMove(target->Platform());
    }
}

void TornelaWindow::Tick() {
    ++TickCount;
    ShownSeconds = TickCount - 1;
    lblTime->setText(ClockText(ShownSeconds));
}

void TornelaWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize from outside springs back: the board has one size.
    const QSize fixed = minimumSize();
    if (event->size() != fixed) {
        resize(fixed);
    }
}

void TornelaWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QApplication::quit();
}

}  // namespace tornela
