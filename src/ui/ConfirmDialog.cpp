/*
 * Builds the confirmation window top to bottom: the wrapped question, the read-only details, then
 * a button row where a stretch pushes the action button and "Отмена" to the right. Accept ends the
 * dialog with accept() and Cancel with reject(), so result() tells the caller which was chosen.
 */
#include "ui/ConfirmDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ConfirmDialog::ConfirmDialog(QWidget* parent, const QString& title, const QString& question,
                             const QString& details, const QString& action)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("ConfirmDialog");
  setWindowTitle(title);
  auto* column = new QVBoxLayout(this);
  Question = new QLabel(question, this);
  Question->setWordWrap(true);
  column->addWidget(Question);
  Details = new QPlainTextEdit(details, this);
  Details->setObjectName("Details");
  Details->setReadOnly(true);
  Details->setToolTip(QCoreApplication::translate("ConfirmDialog", "Что изменится"));
  column->addWidget(Details);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  Accept = new QPushButton(action, this);
  Accept->setObjectName("Accept");
  // Not auto-default, so focusing the action button by Tab does not make it take Enter away from
  // "Отмена".
  Accept->setAutoDefault(false);
  Cancel = new QPushButton(QCoreApplication::translate("ConfirmDialog", "Отмена"), this);
  Cancel->setObjectName("Cancel");
  Cancel->setToolTip(QCoreApplication::translate("ConfirmDialog", "Закрыть, ничего не меняя"));
  // Default and focused together, so Enter and Esc both end in reject() unless the user moves to
  // the action.
  Cancel->setDefault(true);
  buttons->addWidget(Accept);
  buttons->addWidget(Cancel);
  column->addLayout(buttons);
  connect(Accept, &QPushButton::clicked, this, &QDialog::accept);
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Cancel->setFocus();
  resize(480, 320);
}
