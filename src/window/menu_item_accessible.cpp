// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/menu_item_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace quillmere {
namespace {

// A menu's item as Qt's own interface gives it (its place, focus, name, access key and
// press), with the role and states of a check box or a radio button, which the accessibility
// bus knows and Qt's menu item does not carry (Qt 6.4 passes neither "checkable" nor a check
// role for a menu item, so a toggle that is off reads exactly like a command).
class CheckableMenuItem final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  CheckableMenuItem(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

  bool isValid() const override { return menu_ && action_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return menu_ ? menu_->window()->windowHandle() : nullptr; }

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(menu_.data());
  }
  // Checkable items open no submenu.
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QAccessible::Role role() const override {
    // An exclusive group is what draws the item as a dot rather than a tick.
    return action_->actionGroup() && action_->actionGroup()->isExclusive()
               ? QAccessible::RadioButton
               : QAccessible::CheckBox;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !menu_->isVisible() || !action_->isVisible();
    s.focused = menu_->activeAction() == action_;
    s.disabled = !action_->isEnabled();
    s.checkable = true;
    s.checked = action_->isChecked();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return withoutAccessKey(action_->text());
      case QAccessible::Accelerator:
        return action_->shortcut().isEmpty()
                   ? QKeySequence::mnemonic(action_->text()).toString(QKeySequence::NativeText)
                   : action_->shortcut().toString(QKeySequence::NativeText);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QRect inMenu = menu_->actionGeometry(action_);
    return inMenu.translated(menu_->mapToGlobal(QPoint(0, 0)));
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override {
    return action_->isEnabled() ? QStringList{toggleAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    if (name == toggleAction() && action_->isEnabled()) action_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override {
    if (action_->shortcut().isEmpty()) return {};
    return {action_->shortcut().toString(QKeySequence::NativeText)};
  }

 private:
  // "&&" stands for "&"; a single "&" marks the key that follows, and is not read.
  static QString withoutAccessKey(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i] == u'&') {
        if (++i == text.size()) break;
      }
      plain += text[i];
    }
    return plain;
  }

  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

QAccessibleInterface* checkableMenuItem(const QString& className, QObject* object) {
  if (className != QLatin1String("QAction")) return nullptr;
  auto* action = static_cast<QAction*>(object);
  if (!action->isCheckable() || action->menu() || action->isSeparator()) return nullptr;
  for (QObject* owner : action->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(owner)) return new CheckableMenuItem(menu, action);
  }
  return nullptr;
}

}  // namespace

void installMenuItemAccessibility() {
  static const bool installed = (QAccessible::installFactory(&checkableMenuItem), true);
  (void)installed;
}

}  // namespace quillmere
