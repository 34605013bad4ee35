// SPDX-License-Identifier: MIT
#include "TornelaWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include "Captions.h"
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

QSize ClientSize() { return ToQRect(layout::kClientArea).size(); }

}  // namespace

TornelaWindow::TornelaWindow(TimeSource time, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      presenter_(*this, std::move(time)),
      presentMessage_([this](const QString& caption, const QString& text) {
          GameMessageBox::Show(this, QMessageBox::NoIcon, caption, text);
      }) {
    setObjectName(QStringLiteral("frmTornela"));
    setWindowTitle(ToQString(caption::kWindow));
    setWindowIcon(WindowIcon());
    setFont(GameFont(font::kPoints));
    setFixedSize(ClientSize());

    // Made from the back to the front: a widget made later covers those made before it.
    const QPixmap pegPicture = PegPicture(qApp->devicePixelRatio());
    for (ElementId id = 0; id < element::kCount; ++id) {
        const Element& row = WindowElements().at(id);
        QWidget* widget = CreateElement(row, pegPicture);
        ForwardInput(widget, id);
        widget->setObjectName(QString::fromStdString(row.name));
        widget->setGeometry(ToQRect(row.box));
        elements_.at(id) = widget;
    }
    lblTime = qobject_cast<QLabel*>(elements_.at(element::kTime));
    List1 = qobject_cast<MoveLogView*>(elements_.at(element::kMoveList));

    tmr = new QTimer(this);
    tmr->setObjectName(QStringLiteral("tmr"));
    tmr->setInterval(TickSchedule::kInterval);
    connect(tmr, &QTimer::timeout, this, &TornelaWindow::TimerFired);
    tmr->start();
}

void TornelaWindow::ForwardInput(QWidget* widget, ElementId id) {
    if (auto* picture = qobject_cast<PictureBox*>(widget);
        picture != nullptr && WindowElements().at(id).ReportsPresses()) {
        connect(picture, &PictureBox::Pressed, this, [this, id] { presenter_.Press(id); });
        connect(picture, &PictureBox::Released, this, &TornelaWindow::FinishDrag);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        connect(button, &QPushButton::clicked, this, [this, id] { presenter_.Click(id); });
    }
}

QWidget* TornelaWindow::CreateElement(const Element& row, const QPixmap& pegPicture) {
    switch (row.kind) {
        case ElementKind::Picture:
            return CreatePicture(row, pegPicture);
        case ElementKind::Label:
            return CreateLabel(row);
        case ElementKind::List:
            return CreateList(row);
        case ElementKind::Button:
            return CreateButton(row);
    }
    return nullptr;
}

QWidget* TornelaWindow::CreatePicture(const Element& row, const QPixmap& pegPicture) {
    auto* picture = new PictureBox(row.bordered ? PictureBox::Border::Thin : PictureBox::Border::None, this,
                                   QString::fromStdString(row.name), row.ReportsPresses());
    picture->SetBackground(row.background ? ToQColor(*row.background) : palette().color(QPalette::Window));
    if (row.pegPicture) {
        picture->SetPicture(pegPicture);
    }
    return picture;
}

QWidget* TornelaWindow::CreateLabel(const Element& row) {
    auto* label = new QLabel(ToQString(row.text), this);
    label->setAlignment(Qt::AlignCenter);
    if (row.bordered) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
    }
    QPalette colours = label->palette();
    if (row.background) {
        label->setAutoFillBackground(true);
        colours.setColor(QPalette::Window, ToQColor(*row.background));
    }
    if (row.textColour) {
        colours.setColor(QPalette::WindowText, ToQColor(*row.textColour));
    }
    label->setPalette(colours);
    return label;
}

QWidget* TornelaWindow::CreateList(const Element& row) {
    auto* list = new MoveLogView(this);
    moveLog_ = new MoveLogModel(presenter_.CurrentGame(), list);
    list->setModel(moveLog_);
    // Every entry is one line of one font: measuring one measures all.
    list->setUniformItemSizes(true);
    list->setItemDelegate(new MoveLogDelegate(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (row.textColour) {
        QPalette colours = list->palette();
        colours.setColor(QPalette::Text, ToQColor(*row.textColour));
        list->setPalette(colours);
    }
    // Every move repaints entries of the log, so they are cheap to draw: one font without shaping,
    // which Cyrillic letters and digits do not need.
    QFont listFont = GameFont(row.fontPoints);
    listFont.setStyleStrategy(QFont::PreferNoShaping);
    list->setFont(listFont);
    return list;
}

QWidget* TornelaWindow::CreateButton(const Element& row) {
    auto* button = new WrappingButton(ToQString(row.text), this, QString::fromStdString(row.name));
    if (row.fontPoints != font::kPoints) {
        button->setFont(GameFont(row.fontPoints));
    }
    return button;
}

void TornelaWindow::SetMessagePresenter(MessagePresenter presenter) {
    presentMessage_ = std::move(presenter);
}

BoxState TornelaWindow::ShowMessage(std::string_view boxCaption, std::string_view text) {
    presentMessage_(ToQString(boxCaption), ToQString(text));
    return BoxState::Closed;
}

void TornelaWindow::ShowWindow() { show(); }

// Leaving by the button goes the close box's way: Qt ends the program when its last window closes.
void TornelaWindow::Close() { close(); }

void TornelaWindow::Load(const std::filesystem::path& ringSetFile) { presenter_.Load(ringSetFile); }

void TornelaWindow::SetBackground(ElementId element, ColorValue colour) {
    if (auto* picture = qobject_cast<PictureBox*>(elements_.at(element))) {
        picture->SetBackground(ToQColor(colour));
    }
}

void TornelaWindow::SetShown(ElementId element, bool shown) { elements_.at(element)->setVisible(shown); }

void TornelaWindow::Place(std::span<const Placement> moved) {
    for (const Placement& placement : moved) {
        elements_.at(placement.element)->setGeometry(ToQRect(placement.box).translated(origin_));
    }
}

void TornelaWindow::ClearLog() { moveLog_->Clear(); }

// The model reads the entry from the game's log, where it is kept once.
void TornelaWindow::AddLogEntry(std::string_view /*entry*/) {
    ForgetAccessibleEntries(*List1);
    const QModelIndex entry = moveLog_->EntryAdded();
    List1->selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    List1->scrollTo(entry);
}

void TornelaWindow::FinishDrag(QPointF globalPosition) {
    // Hit-tested on the whole screen: where another program's window lies over a platform, the
    // release is over that window, not over the platform.
    presenter_.Release(FindElement(elements_, QApplication::widgetAt(globalPosition.toPoint())));
}

void TornelaWindow::TimerFired() { presenter_.TimerFired(); }

void TornelaWindow::ShowClock(std::string_view text) { lblTime->setText(ToQString(text)); }

void TornelaWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ContentsRectChange) {
        FollowContentsRect();
    }
}

void TornelaWindow::FollowContentsRect() {
    const QPoint shift = contentsRect().topLeft() - origin_;
    origin_ += shift;
    for (QWidget* element : elements_) {
        element->move(element->pos() + shift);
    }
    setFixedSize(ClientSize().grownBy(contentsMargins()));
}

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
