// SPDX-License-Identifier: MIT
#include "TornelaWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include "Captions.h"
#include "ClockText.h"
#include "Colours.h"
#include "Fonts.h"
#include "GameFont.h"
#include "GameMessageBox.h"
#include "MoveLogDelegate.h"
#include "MoveLogModel.h"
#include "MoveLogView.h"
#include "PegPicture.h"
#include "PictureBox.h"
#include "QtValues.h"
#include "WindowIcon.h"
#include "WindowLayout.h"
#include "WrappingButton.h"
#include "platform/AccessibleEntries.h"

namespace tornela {

namespace {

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
    setWindowTitle(ToQString(caption::kWindow));
    setWindowIcon(WindowIcon());
    setFont(GameFont(font::kPoints));
    setFixedSize(ToQRect({0, 0, layout::kClientWidth, layout::kClientHeight}).size());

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
        captionPalette.setColor(QPalette::WindowText, ToQColor(colour::kPurple));
        Label.at(j)->setPalette(captionPalette);
        Label.at(j)->setGeometry(ToQRect(layout::PlatformCaption(j)));
    }
    for (PlatformIndex j = 0; j < kPlatforms; ++j) {
        Stolva.at(j) =
            CreatePlatformElement(PictureBox::Border::None, Indexed(QStringLiteral("Stolva"), j), j, face);
        Stolva.at(j)->setGeometry(ToQRect(layout::BaseArea(j)));
    }
    for (PlatformIndex j = 0; j < kPlatforms; ++j) {
        Peg.at(j) = CreatePlatformElement(PictureBox::Border::Thin, Indexed(QStringLiteral("Peg"), j), j,
                                          ToQColor(colour::kLightYellow));
        Peg.at(j)->setGeometry(ToQRect(layout::PegBox(j)));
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
    timePalette.setColor(QPalette::Window, ToQColor(colour::kLightYellow));
    timePalette.setColor(QPalette::WindowText, Qt::black);
    lblTime->setPalette(timePalette);
    lblTime->setGeometry(ToQRect(layout::kTimeLabel));

    List1 = new MoveLogView(this);
    List1->setObjectName(QStringLiteral("List1"));
    moveLog_ = new MoveLogModel(presenter_.CurrentGame(), List1);
    List1->setModel(moveLog_);
    // Every entry is one line of one font: measuring one measures all.
    List1->setUniformItemSizes(true);
    List1->setItemDelegate(new MoveLogDelegate(List1));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette listPalette = List1->palette();
    listPalette.setColor(QPalette::Text, ToQColor(colour::kDarkRed));
    List1->setPalette(listPalette);
    // Every move repaints entries of the log, so they are cheap to draw: one font without shaping,
    // which Cyrillic letters and digits do not need.
    QFont listFont = font();
    listFont.setStyleStrategy(QFont::PreferNoShaping);
    List1->setFont(listFont);
    List1->setGeometry(ToQRect(layout::kMoveList));

    CmdNew = new WrappingButton(ToQString(caption::kNewButton), this, QStringLiteral("CmdNew"));
    CmdNew->setGeometry(ToQRect(layout::kNewButton));
    CmdRefer = new WrappingButton(ToQString(caption::kReferButton), this, QStringLiteral("CmdRefer"));
    CmdRefer->setGeometry(ToQRect(layout::kReferButton));
    CmdAbout = new WrappingButton(ToQString(caption::kAboutButton), this, QStringLiteral("CmdAbout"));
    CmdAbout->setGeometry(ToQRect(layout::kAboutButton));
    CmdAbout->setFont(GameFont(font::kSmallPoints));
    CmdEnd = new WrappingButton(ToQString(caption::kEndButton), this, QStringLiteral("CmdEnd"));
    CmdEnd->setGeometry(ToQRect(layout::kEndButton));

    connect(CmdNew, &QPushButton::clicked, this, [this] { presenter_.NewGame(); });
    connect(CmdRefer, &QPushButton::clicked, this, [this] { presenter_.ShowHint(); });
    connect(CmdAbout, &QPushButton::clicked, this, [this] { presenter_.ShowAbout(); });
    // Leaving by the button goes the close box's way: Qt ends the program when its last window
    // closes.
    connect(CmdEnd, &QPushButton::clicked, this, &QWidget::close);

    const QColor face = palette().color(QPalette::Window);
    for (int i = 1; i <= kMaxRings; ++i) {
        Ring.at(i) = new PictureBox(PictureBox::Border::Thin, this, Indexed(QStringLiteral("Ring"), i));
        Ring.at(i)->SetBackground(face);
        Ring.at(i)->setGeometry(ToQRect(layout::PreviewBox(i)));
    }
}

void TornelaWindow::CreateRings() {
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            auto* element =
                CreatePlatformElement(PictureBox::Border::Thin, QStringLiteral("Ring%1_%2").arg(ring).arg(j),
                                      j, ToQColor(colour::kLightCyan));
            element->setGeometry(ToQRect(layout::RingBox(ring, j, ring, true)));
            boardRings_.at(ring).at(j) = element;
        }
    }
}

PictureBox* TornelaWindow::CreatePlatformElement(PictureBox::Border border, const QString& name,
                                                 PlatformIndex platform, const QColor& background) {
    auto* element = new PictureBox(border, this, name, platform);
    element->SetBackground(background);
    connect(element, &PictureBox::Pressed, this,
            [this](PlatformIndex pressed) { presenter_.Press(pressed); });
    connect(element, &PictureBox::Released, this, &TornelaWindow::FinishDrag);
    return element;
}

void TornelaWindow::SetMessagePresenter(MessagePresenter presenter) {
    presentMessage_ = std::move(presenter);
}

void TornelaWindow::ShowMessage(std::string_view boxCaption, std::string_view text) {
    presentMessage_(ToQString(boxCaption), ToQString(text));
}

void TornelaWindow::Load(const std::filesystem::path& ringSetFile) { presenter_.Load(ringSetFile); }

void TornelaWindow::ColourRings(const RingColours& colours) {
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        Ring.at(ring)->setVisible(colours.at(ring).has_value());
        if (const auto colour = colours.at(ring)) {
            const QColor shown = ToQColor(*colour);
            Ring.at(ring)->SetBackground(shown);
            for (PictureBox* element : boardRings_.at(ring)) {
                element->SetBackground(shown);
            }
        }
    }
}

void TornelaWindow::DrawRings(const RingPlaces& places) {
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            boardRings_.at(ring).at(j)->setGeometry(ToQRect(places.at(ring).at(j)));
        }
    }
}

void TornelaWindow::ClearLog() { moveLog_->Clear(); }

void TornelaWindow::LogEntryAdded(std::size_t row) {
    ForgetAccessibleEntries(*List1);
    const QModelIndex entry = moveLog_->EntryAdded(row);
    List1->selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    List1->scrollTo(entry);
}

void TornelaWindow::FinishDrag(QPointF globalPosition) {
    // Hit-tested on the whole screen: where another program's window lies over a platform, the
    // release is over that window, not over the platform.
    const auto* target = qobject_cast<PictureBox*>(QApplication::widgetAt(globalPosition.toPoint()));
    if (target != nullptr && target->Platform()) {
        presenter_.Release(*target->Platform());
    }
}

void TornelaWindow::Tick() { presenter_.Tick(); }

void TornelaWindow::ShowClock(std::string_view text) { lblTime->setText(ToQString(text)); }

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
