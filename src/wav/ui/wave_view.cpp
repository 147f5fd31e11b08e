/*
 * A top-level window that shows a wave series in a PictureBox with a read-out line above it.
 * Dessine draws through DessineWave and refreshes the picture. Moving the pointer writes its
 * coordinates into Label1. A click on the picture or window, or losing activation, closes it.
 */
#include "wav/ui/wave_view.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "engine/number_format.h"
#include "engine/number_text.h"
#include "platform/ui/picture_box.h"
#include "wav/dessin_wave.h"

WaveView::WaveView(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle("Wave View");
  // Empty until the pointer gives it a read-out.
  Label1 = new QLabel(this);
  Picture = new PictureBox(this);
  Picture->setMinimumSize(400, 200);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Picture, 1);
  resize(640, 360);
  connect(Picture, &PictureBox::mouseMove, this,
          [this](double x, double y, Qt::MouseButtons) { Form_MouseMove(x, y); });
  connect(Picture, &PictureBox::mouseDown, this,
          [this](double, double, Qt::MouseButtons) { close(); });
}

void WaveView::Dessine(const SignalWave& signal, int16_t bitsPerSample) {
  DessineWave(Picture->surface(), signal, bitsPerSample);
  Picture->Refresh();
}

void WaveView::Form_MouseMove(double x, double y) {
  // x and y are the values PictureBox's mouseMove passes; x is formatted by the "#######" pattern,
  // y in single precision.
  Label1->setText(QString::fromStdString("N=" + FormatNombre(x, "#######") +
                                         " Y=" + StrSingle(static_cast<float>(y))));
}

bool WaveView::event(QEvent* e) {
  // Clicking back into the dialog deactivates the view and so dismisses it; "Voir" shows it again.
  if (e->type() == QEvent::WindowDeactivate) close();
  return QWidget::event(e);
}

void WaveView::mousePressEvent(QMouseEvent* e) {
  close();
  QWidget::mousePressEvent(e);
}
