#include "TornelaWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include "ClockText.h"
#include "ColorCode.h"
#include "GameFont.h"
#include "GameMessageBox.h"
#include "GameMessages.h"
#include "MoveLogDelegate.h"
#include "MoveLogModel.h"
#include "MoveLogView.h"
#include "PegPicture.h"
#include "PictureBox.h"
#include "WindowIcon.h"
#include "WindowLayout.h"
#include "WrappingButton.h"
#include "platform/AccessibleEntries.h"

namespace tornela {

namespace {

const QColor kLightYellow(255, 255, 192);
const QColor kLightCyan(192, 255, 255);
const QColor kDarkRed(64, 0, 0);
const QColor kPurple(128, 0, 128);
// The sizes the window was designed in, its text and the about button's smaller caption. On the
// layout's 96-dpi grid they come to 13- and 10-pixel type, the heights the captions, the clock and
// the log's rows were fitted to.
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

}  // namespace

// The elements keep the names the game was designed with, which its object names repeat:
//   frmTornela         the window
//   Stolva_j           the base area of platform j (0 to 2, left to right), its hit area at the back
//   Peg_j              the peg of platform j
//   Label_j            the caption "1" to "3" under platform j
//   RingK_j            ring K (1, the largest, to 10) on platform j: boardRings_[K][j]; every ring
//                      has an element on each platform, of no height where the ring is not
//   Ring_k             the preview column beside the board, element k (1, widest, at the bottom, to
//                      10): Ring[k]
//   List1              the move log
//   lblTime            the clock
//   CmdNew, CmdRefer,  the buttons: start over, hint, about, exit
//   CmdAbout, CmdEnd
//   tmr                the one-second timer
TornelaWindow::TornelaWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      presentMessage_([this](const QString& caption, const QString& text) {
          GameMessageBox::Show(this, QMessageBox::NoIcon, caption, text);
      }) {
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
        Stolva.at(j) =
            CreatePlatformElement(PictureBox::Border::None, Indexed(QStringLiteral("Stolva"), j), j, face);
        Stolva.at(j)->setGeometry(ToPixels(layout::BaseArea(j)));
    }
    for (PlatformIndex j = 0; j < kPlatforms; ++j) {
        Peg.at(j) = CreatePlatformElement(PictureBox::Border::Thin, Indexed(QStringLiteral("Peg"), j), j,
                                          kLightYellow);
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

    List1 = new MoveLogView(this);
    List1->setObjectName(QStringLiteral("List1"));
    moveLog_ = new MoveLogModel(game_, List1);
    List1->setModel(moveLog_);
    // Every entry is one line of one font: measuring one measures all.
    List1->setUniformItemSizes(true);
    List1->setItemDelegate(new MoveLogDelegate(List1));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette listPalette = List1->palette();
    listPalette.setColor(QPalette::Text, kDarkRed);
    List1->setPalette(listPalette);
    // Every move repaints entries of the log, so they are cheap to draw: one font without shaping,
    // which Cyrillic letters and digits do not need.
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

    connect(CmdNew, &QPushButton::clicked, this, &TornelaWindow::NewGame);
    connect(CmdRefer, &QPushButton::clicked, this,
            [this] { ShowMessage(message::kHintCaption, message::HintText(game_.Rings().RingCount)); });
    connect(CmdAbout, &QPushButton::clicked, this,
            [this] { ShowMessage(message::kAboutCaption, message::AboutText()); });
    // Leaving by the button goes the close box's way: Qt ends the program when its last window
    // closes.
    connect(CmdEnd, &QPushButton::clicked, this, &QWidget::close);

    const QColor face = palette().color(QPalette::Window);
    for (int i = 1; i <= kMaxRings; ++i) {
        Ring.at(i) = new PictureBox(PictureBox::Border::Thin, this, Indexed(QStringLiteral("Ring"), i));
        Ring.at(i)->SetBackground(face);
        Ring.at(i)->setGeometry(ToPixels(layout::PreviewBox(i)));
    }
}

void TornelaWindow::CreateRings() {
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            auto* element = CreatePlatformElement(
                PictureBox::Border::Thin, QStringLiteral("Ring%1_%2").arg(ring).arg(j), j, kLightCyan);
            element->setGeometry(ToPixels(layout::RingBox(ring, j, ring, true)));
            boardRings_.at(ring).at(j) = element;
        }
    }
}

PictureBox* TornelaWindow::CreatePlatformElement(PictureBox::Border border, const QString& name,
                                                 PlatformIndex platform, const QColor& background) {
    auto* element = new PictureBox(border, this, name, platform);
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

void TornelaWindow::Load(const std::filesystem::path& ringSetFile) {
    game_.SetRingSet(LoadRingSet(ringSetFile));
    NewGame();
}

void TornelaWindow::NewGame() {
    ColourRings();
    moveLog_->Clear();
    game_.NewGame();
    DrawRings();
    ShowMessage(message::kTaskCaption, message::TaskText(game_.Rings().RingCount));
    // The time the player spends reading the task is not part of the game: the clock starts when
    // the box is closed, however long it stood open while the timer ticked on.
    game_.ResetClock();
}

void TornelaWindow::ColourRings() {
    const RingSet& rings = game_.Rings();
    for (int i = rings.RingCount + 1; i <= kMaxRings; ++i) {
        Ring.at(i)->hide();
    }
    for (int i = 1; i <= rings.RingCount; ++i) {
        const QColor colour = ToQColor(ColorFromCode(rings.RingCodes.at(i)));
        Ring.at(i)->show();
        Ring.at(i)->SetBackground(colour);
        for (PictureBox* element : boardRings_.at(i)) {
            element->SetBackground(colour);
        }
    }
}

void TornelaWindow::DrawRings() {
    std::array<int, kPlatforms> stackHeight{};
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            const bool onPlatform = game_.GameBoard().Occupied.at(j).at(ring) == kFlagSet;
            if (onPlatform) {
                ++stackHeight.at(j);
            }
            boardRings_.at(ring).at(j)->setGeometry(
                ToPixels(layout::RingBox(ring, j, stackHeight.at(j), onPlatform)));
        }
    }
}

void TornelaWindow::BeginMove(PlatformIndex platform) { game_.Press(platform); }

void TornelaWindow::EndMove(PlatformIndex platform) {
    if (const auto row = game_.Release(platform)) {
        ForgetAccessibleEntries(*List1);
        const QModelIndex entry = moveLog_->EntryAdded(*row);
        List1->selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
        List1->scrollTo(entry);
    }
    DrawRings();
}

void TornelaWindow::FinishDrag(QPointF globalPosition) {
    // Hit-tested on the whole screen: where another program's window lies over a platform, the
    // release is over that window, not over the platform.
    const auto* target = qobject_cast<PictureBox*>(QApplication::widgetAt(globalPosition.toPoint()));
    if (target != nullptr && target->Platform()) {
        EndMove(*target->Platform());
    }
}

void TornelaWindow::Tick() { lblTime->setText(ClockText(game_.Tick())); }

void TornelaWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Window managers keep the window at its fixed size; without one, a resize from outside
    // happens all the same and is undone here, since the board has one size. Only while its
    // limits are let go may the window take another size.
    const QSize bounded = event->size().expandedTo(minimumSize()).boundedTo(maximumSize());
    if (event->size() != bounded) {
        resize(bounded);
    }
}

}  // namespace tornela
