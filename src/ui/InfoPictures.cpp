/*
 * Paints the program's small illustrations with QPainter: one large bench scene (a connector, a
 * cable, a board and one character's waveform on the line) and three small pictures of a serial
 * frame, a terminal screen and a microcontroller. The helpers in the anonymous namespace draw the
 * shared parts, and all of them use the fixed colours declared here. Each public function makes a
 * white canvas, paints with antialiasing, ends the painter and returns the image. The sizes come
 * from kLargeWidth, kLargeHeight, kSmallWidth and kSmallHeight.
 */
#include "ui/InfoPictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <iterator>

namespace infopictures {
namespace {

// The shared palette of all four pictures.
const QColor kInk(40, 44, 52);
const QColor kBoard(22, 120, 72);
const QColor kBoardEdge(12, 80, 46);
const QColor kCopper(214, 160, 60);
const QColor kMetal(180, 186, 196);
const QColor kCable(60, 64, 72);
const QColor kSignal(230, 70, 40);
const QColor kScreen(18, 30, 24);
const QColor kPhosphor(110, 240, 140);

// The bits of 'A' (0x41) on the line, least significant first, framed by
// the start bit (0) and the stop bit (1).
constexpr int kFrameBits[] = {0, 1, 0, 0, 0, 0, 0, 1, 0, 1};

// RGB888 has no alpha channel, so the white fill is the picture's background everywhere it is not
// painted.
QImage canvas(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(Qt::white);
  return image;
}

// The font is asked for by family name; if that family is not installed, Qt's font matching
// substitutes another.
QFont pixelFont(int size, bool bold = false, const char* family = "Liberation Sans") {
  QFont font(family);
  font.setPixelSize(size);
  font.setBold(bold);
  return font;
}

// A square wave of kFrameBits across `area`, high for 1.
void drawWave(QPainter& p, const QRectF& area, const QPen& pen) {
  // Ten bits share the width evenly, e.g. 110 pixels in bench() gives 11 pixels per bit.
  const qreal step = area.width() / std::size(kFrameBits);
  QPainterPath wave;
  qreal x = area.left();
  wave.moveTo(x, area.top());  // the idle line is high
  // Each bit is a vertical jump to its level followed by a horizontal run of one step.
  for (int bit : kFrameBits) {
    const qreal y = bit ? area.top() : area.bottom();
    wave.lineTo(x, y);
    x += step;
    wave.lineTo(x, y);
  }
  // Ends at the idle level; after the high stop bit this line has no length.
  wave.lineTo(x, area.top());
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
}

void drawConnector(QPainter& p, const QPointF& centre) {
  // A nine-pin D connector seen from the front: the shell, then the two
  // rows of pins.
  QPainterPath shell;
  // A trapezoid 88 pixels wide at the top, 72 at the bottom and 40 high, centred on `centre`.
  shell.moveTo(centre + QPointF(-44, -20));
  shell.lineTo(centre + QPointF(44, -20));
  shell.lineTo(centre + QPointF(36, 20));
  shell.lineTo(centre + QPointF(-36, 20));
  shell.closeSubpath();
  QLinearGradient shine(centre + QPointF(0, -20), centre + QPointF(0, 20));
  shine.setColorAt(0, kMetal.lighter(120));
  shine.setColorAt(1, kMetal.darker(130));
  p.setPen(QPen(kInk, 2));
  p.setBrush(shine);
  p.drawPath(shell);
  p.setBrush(kInk);
  // Five pins 14 apart on top (x -28 to 28), four below shifted half a step (x -21 to 21).
  for (int i = 0; i < 5; ++i) p.drawEllipse(centre + QPointF(-28 + 14 * i, -8), 3.5, 3.5);
  for (int i = 0; i < 4; ++i) p.drawEllipse(centre + QPointF(-21 + 14 * i, 8), 3.5, 3.5);
  // The two screws.
  p.setBrush(kMetal);
  // The screws sit 56 pixels either side of centre, outside the shell's widest half-width of 44.
  p.drawEllipse(centre + QPointF(-56, 0), 6, 6);
  p.drawEllipse(centre + QPointF(56, 0), 6, 6);
}

void drawBoard(QPainter& p, const QRectF& board) {
  p.setPen(QPen(kBoardEdge, 2));
  p.setBrush(kBoard);
  p.drawRoundedRect(board, 6, 6);
  // Mounting holes in the corners.
  p.setBrush(Qt::white);
  p.setPen(QPen(kCopper, 2));
  // Each hole is inset 9 pixels from its corner.
  for (const QPointF& corner : {board.topLeft() + QPointF(9, 9), board.topRight() + QPointF(-9, 9),
                                board.bottomLeft() + QPointF(9, -9), board.bottomRight() + QPointF(-9, -9)})
    p.drawEllipse(corner, 4, 4);
  // The controller in the middle, with traces to a header of pins.
  const QRectF ic(board.center() - QPointF(24, 24), QSizeF(48, 48));
  p.setPen(QPen(kCopper.darker(120), 1.5));
  // Four traces 11 pixels apart run from the chip's right edge to 30 pixels short of the board's
  // edge, then slant down to the header pins 18 pixels from the right edge.
  for (int i = 0; i < 4; ++i) {
    const qreal y = ic.top() + 8 + 11 * i;
    p.drawLine(QPointF(ic.right(), y), QPointF(board.right() - 30, y));
    p.drawLine(QPointF(board.right() - 30, y), QPointF(board.right() - 18, board.bottom() - 22 - 8 * i));
  }
  // The chip body is drawn after the traces so it covers their starting ends.
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRect(ic);
  p.setBrush(kMetal);
  // Six pins per side, 7.5 pixels apart, starting 5 pixels in along the 48-pixel body.
  for (int i = 0; i < 6; ++i) {
    const qreal at = ic.top() + 5 + 7.5 * i;
    p.drawRect(QRectF(ic.left() - 5, at, 5, 3));
    p.drawRect(QRectF(ic.right(), at, 5, 3));
    const qreal across = ic.left() + 5 + 7.5 * i;
    p.drawRect(QRectF(across, ic.top() - 5, 3, 5));
    p.drawRect(QRectF(across, ic.bottom(), 3, 5));
  }
  // A darker dot marks one corner of the chip.
  p.setBrush(QColor(90, 96, 108));
  p.drawEllipse(ic.topLeft() + QPointF(8, 8), 3, 3);
  // A power light.
  p.setBrush(QColor(255, 60, 50));
  p.drawEllipse(board.topLeft() + QPointF(28, 24), 4, 4);
}

}  // namespace

QImage bench() {
  QImage image = canvas(kLargeWidth, kLargeHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // The bench top, fading toward the back.
  QLinearGradient wood(0, 170, 0, kLargeHeight);
  wood.setColorAt(0, QColor(246, 236, 220));
  wood.setColorAt(1, QColor(222, 198, 164));
  p.setPen(Qt::NoPen);
  p.setBrush(wood);
  p.drawRect(QRectF(0, 170, kLargeWidth, kLargeHeight - 170));

  // The board spans x 30 to 190 and y 196 to 292, so its header pins end at x 172 and at y 270
  // minus 8 per trace.
  drawBoard(p, QRectF(30, 196, 160, 96));
  // The shell's lower edge is at y 66, where the cable starts.
  drawConnector(p, QPointF(150, 46));

  // The cable from the connector down to the board's header.
  QPainterPath cable;
  // The cable ends at (172, 262): x is the board's right edge less 18, y is 292 - 22 - 8, the end
  // of the second trace.
  cable.moveTo(150, 66);
  cable.cubicTo(150, 140, 236, 150, 214, 220);
  cable.cubicTo(204, 250, 190, 262, 172, 262);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kCable, 9, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(cable);
  // A thin lighter copy shifted 2 pixels up and left gives the cable a sheen.
  p.setPen(QPen(kCable.lighter(160), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(cable.translated(-2, -2));

  // One character on its way, drawn above the cable.
  drawWave(p, QRectF(18, 104, 110, 26), QPen(kSignal, 2.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setPen(kInk);
  p.setFont(pixelFont(12, true));
  p.drawText(QRectF(18, 134, 110, 16), Qt::AlignCenter, QStringLiteral("'A' = 0x41"));
  p.setFont(pixelFont(11));
  p.drawText(QRectF(10, 4, kLargeWidth - 20, 16), Qt::AlignLeft, QStringLiteral("TX → RX"));
  p.end();
  return image;
}

QImage frame() {
  QImage image = canvas(kSmallWidth, kSmallHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The wave is inset 6 pixels on each side, so each bit gets (kSmallWidth - 12) / 10 pixels.
  const QRectF wave(6, 16, kSmallWidth - 12, 26);
  const qreal step = wave.width() / std::size(kFrameBits);
  // Start and stop bits shaded, data bits numbered underneath.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 232, 200));
  // The first step is the start bit and the last step the stop bit, each shaded its own colour.
  p.drawRect(QRectF(wave.left(), wave.top(), step, wave.height()));
  p.setBrush(QColor(210, 236, 255));
  p.drawRect(QRectF(wave.right() - step, wave.top(), step, wave.height()));
  drawWave(p, wave, QPen(kSignal, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setPen(kInk);
  p.setFont(pixelFont(9));
  // Data bits 0 to 7 are numbered under steps 1 to 8, least significant first, in the order of
  // kFrameBits.
  for (int i = 0; i < 8; ++i)
    p.drawText(QRectF(wave.left() + step * (i + 1), wave.bottom() + 3, step, 12), Qt::AlignCenter,
               QString::number(i));
  p.setFont(pixelFont(10, true));
  p.drawText(QRectF(0, 1, kSmallWidth, 13), Qt::AlignCenter, QStringLiteral("8N1"));
  p.setFont(pixelFont(9));
  p.drawText(QRectF(0, kSmallHeight - 14, kSmallWidth, 12), Qt::AlignCenter,
             QCoreApplication::translate("InfoPictures", "старт … стоп"));
  p.end();
  return image;
}

QImage screen() {
  QImage image = canvas(kSmallWidth, kSmallHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The screen leaves 4 pixels at the sides and top and 8 at the bottom for the bezel.
  const QRectF display(4, 4, kSmallWidth - 8, kSmallHeight - 12);
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(200, 204, 212));
  // The bezel reaches 2 pixels past the screen at the sides and top and 6 at the bottom, giving it
  // a chin.
  p.drawRoundedRect(display.adjusted(-2, -2, 2, 6), 5, 5);
  p.setBrush(kScreen);
  p.drawRoundedRect(display, 3, 3);
  p.setPen(kPhosphor);
  p.setFont(pixelFont(10, false, "Liberation Mono"));
  // Four sample lines of a request and answer exchange, each 13 pixels below the last.
  const char* lines[] = {"> AT+PING", "< OK", "> AT+VER?", "< 1.14"};
  qreal y = display.top() + 4;
  for (const char* line : lines) {
    p.drawText(QRectF(display.left() + 6, y, display.width() - 8, 13), Qt::AlignLeft,
               QString::fromUtf8(line));
    y += 13;
  }
  // The cursor.
  p.setPen(Qt::NoPen);
  p.setBrush(kPhosphor);
  // After the loop y is below the last line, so the cursor block sits on the next line.
  p.drawRect(QRectF(display.left() + 6, y + 2, 6, 9));
  p.end();
  return image;
}

QImage chip() {
  QImage image = canvas(kSmallWidth, kSmallHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A 48-pixel square body with five pins per side, 9 pixels apart.
  const QRectF body(30, 14, 48, 48);
  p.setPen(Qt::NoPen);
  p.setBrush(kMetal);
  for (int i = 0; i < 5; ++i) {
    const qreal at = body.top() + 5 + 9 * i;
    p.drawRect(QRectF(body.left() - 7, at, 7, 4));
    p.drawRect(QRectF(body.right(), at, 7, 4));
  }
  p.setBrush(kInk);
  p.drawRoundedRect(body, 3, 3);
  p.setBrush(QColor(90, 96, 108));
  p.drawEllipse(body.topLeft() + QPointF(7, 7), 3, 3);
  p.setPen(Qt::white);
  p.setFont(pixelFont(9, true));
  p.drawText(body, Qt::AlignCenter, QStringLiteral("MCU"));
  // The two pins that matter here, labelled and lit.
  p.setFont(pixelFont(9, true));
  p.setPen(kSignal);
  // The TX and RX captions are right-aligned in a 22-pixel box ending at x 24, just left of the
  // pins, which start at x 23.
  p.drawText(QRectF(2, body.top() + 1, 22, 12), Qt::AlignRight, QStringLiteral("TX"));
  p.setPen(QColor(40, 120, 220));
  p.drawText(QRectF(2, body.top() + 10, 22, 12), Qt::AlignRight, QStringLiteral("RX"));
  p.setPen(kInk);
  p.setFont(pixelFont(9));
  p.drawText(QRectF(0, kSmallHeight - 12, kSmallWidth, 12), Qt::AlignCenter,
             QCoreApplication::translate("InfoPictures", "3,3 В"));
  p.end();
  return image;
}

}  // namespace infopictures
