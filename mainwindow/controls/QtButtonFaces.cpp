/*
 * Paints the program's button and layer icons and its window icon with QPainter instead of loading
 * image files. Drawn renders a drawing callback into pixmaps for several pixel ratios, and for
 * layer faces adds a greyed copy for the unchecked state. Themed prefers an icon from the desktop
 * theme and uses the drawing only as a fallback. LayerFace picks a drawing per MapLayer,
 * ButtonFaceFor picks one per button name and caches the result, and ProgramIcon draws one design
 * at several sizes. All drawing callbacks work in the same 20-unit square.
 */
#include "QtButtonFaces.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>
#include <functional>

namespace om {

namespace {

// Every drawing uses coordinates in this 20 by 20 square, whatever the pixel ratio.
constexpr int kFace = 20;  // logical size of a face; drawn for 1x and 2x screens

using Draw = std::function<void(QPainter&)>;

// A face drawn at every pixel ratio a screen may want. Map faces stand on a
// small black map, like the layer they switch.
QIcon Drawn(const Draw& draw, bool onMap = false) {
  QIcon icon;
  // The pixmap is kFace times ratio pixels wide (60 at ratio 3), and setDevicePixelRatio makes the
  // painter keep drawing in the 20-unit coordinates, only sharper.
  for (int ratio : {1, 2, 3}) {
    QPixmap pm(kFace * ratio, kFace * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (onMap) {
      p.setPen(QPen(QColor(90, 90, 90), 1));
      p.setBrush(Qt::black);
      // The half-unit offset puts the 1-wide border on whole pixels, and the rectangle stays
      // inside the 20-unit square.
      p.drawRoundedRect(QRectF(0.5, 0.5, kFace - 1, kFace - 1), 3, 3);
    }
    draw(p);
    p.end();
    // An icon that is not a layer face gets one pixmap per ratio, with no separate on and off
    // forms.
    if (!onMap) {
      icon.addPixmap(pm);
      continue;
    }
    // A layer's face shows its colours while the layer is on, and fades to
    // grey while it is off, so the state reads at a glance.
    QPixmap off = pm;
    QPainter fade(&off);
    // SourceAtop paints only where the face already has colour, so the transparent corners outside
    // the rounded map stay transparent in the grey copy.
    fade.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // The grey has alpha 170 of 255, so the original colours still show faintly through it.
    fade.fillRect(off.rect(), QColor(150, 150, 150, 170));
    fade.end();
    // The checked (On) state shows the full colours and the unchecked (Off) state the faded copy,
    // for each of the three ratios.
    icon.addPixmap(pm, QIcon::Normal, QIcon::On);
    icon.addPixmap(off, QIcon::Normal, QIcon::Off);
  }
  return icon;
}

// QIcon::fromTheme returns the fallback when the current theme has no icon of that name, so the
// drawing is always built even when the theme icon wins.
QIcon Themed(const char* name, const Draw& fallback) { return QIcon::fromTheme(name, Drawn(fallback)); }

const QColor kInk(40, 48, 70);
const QColor kLime(0, 255, 0), kRed(255, 0, 0), kYellow(255, 255, 0), kFuchsia(255, 0, 255), kAqua(0, 255, 255),
    kSilver(192, 192, 192), kGray(128, 128, 128), kWhite(255, 255, 255), kGreen(0, 128, 0), kBlue(0, 0, 255);

void Triangle(QPainter& p, double x, double pointsLeft) {
  QPolygonF t;
  if (pointsLeft > 0) t << QPointF(x, 10) << QPointF(x + 7, 4) << QPointF(x + 7, 16);
  else t << QPointF(x + 7, 10) << QPointF(x, 4) << QPointF(x, 16);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawPolygon(t);
}

// The glass is centred at (8, 8) with radius 5.5 and the handle runs to the lower right corner; a
// transparent glass lets a drawing made before it show through.
void Magnifier(QPainter& p, QColor glass = QColor(200, 225, 255)) {
  p.setPen(QPen(kInk, 1.6));
  p.setBrush(glass);
  p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12.2, 12.2), QPointF(17.5, 17.5));
}

// A page outline with one cut corner and ruled lines at y 6.5, 9.5, 12.5 and 15.5.
void Sheet(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::white);
  QPolygonF page;
  page << QPointF(4, 2) << QPointF(13, 2) << QPointF(16, 5) << QPointF(16, 18) << QPointF(4, 18);
  p.drawPolygon(page);
  p.setPen(QPen(QColor(120, 130, 150), 1));
  for (int y = 6; y <= 15; y += 3) p.drawLine(QPointF(6.5, y + 0.5), QPointF(13.5, y + 0.5));
}

// Disc fills with no outline, Ring outlines with no fill, and Cross draws two strokes of length
// 2r; each sets the pen and brush it needs.
void Disc(QPainter& p, QPointF c, double r, QColor fill) {
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawEllipse(c, r, r);
}

void Ring(QPainter& p, QPointF c, double r, QColor pen, double width = 1) {
  p.setPen(QPen(pen, width));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
}

void Cross(QPainter& p, QPointF c, double r, QColor pen) {
  p.setPen(QPen(pen, 1.4));
  p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
  p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
}

// Shared by the four route layers, which differ only in the colour of the line and its arrowhead.
void Route(QPainter& p, QColor colour) {
  Disc(p, QPointF(5, 14), 2.2, kLime);
  Disc(p, QPointF(15, 6), 2.2, kRed);
  p.setPen(QPen(colour, 1.6));
  p.drawLine(QPointF(6.5, 12.5), QPointF(13.5, 7.5));
  QPolygonF head;
  head << QPointF(13.5, 7.5) << QPointF(10, 8.2) << QPointF(12.3, 10.6);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(head);
}

// The three bars stand on the line y 16, 2.6 units apart, with heights 9, 6 and 11.
void Bars(QPainter& p, const QColor (&colours)[3]) {
  Disc(p, QPointF(6, 14), 2.5, kRed);
  const double heights[3] = {9, 6, 11};
  for (int i = 0; i < 3; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(colours[i]);
    p.drawRect(QRectF(10 + i * 2.6, 16 - heights[i], 2, heights[i]));
  }
}

}  // namespace

// Each MapLayer gets its own drawing on the black map background, except GroupDistance and
// FleetDistance, which share one and differ only in the letter they print.
QIcon LayerFace(MapLayer layer) {
  Draw d;
  switch (layer) {
    case MapLayer::Names:
      d = [](QPainter& p) {
        Disc(p, QPointF(5, 13), 2.2, kLime);
        QFont f = p.font();
        f.setPixelSize(8);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kGray);
        p.drawText(QRectF(7, 2, 12, 10), Qt::AlignCenter, "Ab");
      };
      break;
    case MapLayer::Circles:
      d = [](QPainter& p) {
        Disc(p, QPointF(10, 10), 1.5, kLime);
        Ring(p, QPointF(10, 10), 4.5, kWhite);
        Ring(p, QPointF(10, 10), 8, kWhite);
      };
      break;
    case MapLayer::Distance:
      d = [](QPainter& p) {
        Disc(p, QPointF(4, 15), 2, kLime);
        Disc(p, QPointF(16, 5), 2, kRed);
        p.setPen(QPen(kWhite, 1));
        p.drawLine(QPointF(4, 15), QPointF(16, 5));
      };
      break;
    case MapLayer::ShowIncoming:
      d = [](QPainter& p) {
        Disc(p, QPointF(15, 15), 2.5, kLime);
        p.setPen(QPen(kSilver, 1, Qt::DotLine));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        for (double s : {5.0, 9.0}) {
          p.setPen(Qt::NoPen);
          p.setBrush(kSilver);
          p.drawRect(QRectF(s - 1, s - 1, 2.4, 2.4));
        }
      };
      break;
    case MapLayer::ShowShips:
      d = [](QPainter& p) {
        for (const auto& [pos, colour] : {std::pair{QPointF(5, 6), kYellow}, std::pair{QPointF(14, 9), kFuchsia},
                                          std::pair{QPointF(8, 14), kYellow}}) {
          p.setPen(Qt::NoPen);
          p.setBrush(colour);
          p.drawRect(QRectF(pos.x() - 1.5, pos.y() - 1.5, 3, 3));
        }
      };
      break;
    case MapLayer::ShowShips2:
      d = [](QPainter& p) {
        Disc(p, QPointF(10, 10), 3, kGray);
        Cross(p, QPointF(4.5, 10), 2.5, kGreen.lighter(160));
        Cross(p, QPointF(15.5, 10), 2.5, kRed);
      };
      break;
    case MapLayer::ShowIntelligence:
      d = [](QPainter& p) {
        const QColor stripes[3] = {kYellow, kAqua, kFuchsia};
        for (int i = 0; i < 3; ++i) {
          p.setPen(Qt::NoPen);
          p.setBrush(stripes[i]);
          p.drawRect(QRectF(6, 5 + i * 3.4, 8, 3.4));
        }
        Ring(p, QPointF(10, 10), 6.5, kGray);
      };
      break;
    case MapLayer::ShowBattles:
      d = [](QPainter& p) {
        Disc(p, QPointF(10, 10), 2.5, kRed);
        Ring(p, QPointF(10, 10), 6, kYellow, 1.6);
      };
      break;
    case MapLayer::ShowBombings:
      d = [](QPainter& p) {
        Disc(p, QPointF(10, 11), 4, kWhite);
        p.setPen(QPen(QColor(255, 140, 0), 1.4));
        for (int i = 0; i < 8; ++i) {
          // Eight rays at 45-degree steps, each from radius 5.5 to radius 8 around the disc's
          // centre.
          const double a = i * 3.14159265 / 4;
          p.drawLine(QPointF(10 + 5.5 * std::cos(a), 11 + 5.5 * std::sin(a)),
                     QPointF(10 + 8 * std::cos(a), 11 + 8 * std::sin(a)));
        }
      };
      break;
    case MapLayer::ShowInfo:
      d = [](QPainter& p) {
        const QColor c[3] = {kLime, kYellow, kAqua};
        Bars(p, c);
      };
      break;
    case MapLayer::ShowInfo2:
      d = [](QPainter& p) {
        const QColor c[3] = {kRed, kFuchsia, kWhite};
        Bars(p, c);
      };
      break;
    case MapLayer::CAP:
      d = [](QPainter& p) { Route(p, kYellow); };
      break;
    case MapLayer::MAT:
      d = [](QPainter& p) { Route(p, kFuchsia); };
      break;
    case MapLayer::COL:
      d = [](QPainter& p) { Route(p, kAqua); };
      break;
    case MapLayer::EMP:
      d = [](QPainter& p) { Route(p, kRed); };
      break;
    case MapLayer::PlanetSize:
      d = [](QPainter& p) {
        Disc(p, QPointF(5, 14), 1.5, kLime);
        Disc(p, QPointF(9, 7), 2.5, kRed);
        Disc(p, QPointF(14.5, 13), 4, kLime);
      };
      break;
    case MapLayer::BattleSize:
      d = [](QPainter& p) {
        Disc(p, QPointF(10, 10), 2, kRed);
        for (double r : {4.5, 6.5, 8.5}) Ring(p, QPointF(10, 10), r, kYellow);
      };
      break;
    case MapLayer::GroupDistance:
    case MapLayer::FleetDistance:
      // The lambda captures layer, so the letter is chosen when the face is painted.
      d = [layer](QPainter& p) {
        Disc(p, QPointF(10, 10), 2, kLime);
        Ring(p, QPointF(10, 10), 5, kWhite);
        Ring(p, QPointF(10, 10), 8.3, kWhite);
        QFont f = p.font();
        f.setPixelSize(7);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kYellow);
        p.drawText(QRectF(11, 10, 9, 9), Qt::AlignCenter, layer == MapLayer::GroupDistance ? "G" : "F");
      };
      break;
    // Count is not a layer, so it gets a null icon without any drawing.
    case MapLayer::Count:
      return {};
  }
  // Every real layer reaches here with d set, and all layer faces are drawn onMap so they have the
  // on and off forms.
  return Drawn(d, true);
}

QIcon ButtonFaceFor(const QString& name) {
  // The cache lives for the whole program and is keyed by button name, so each face is painted
  // once; an unknown name leaves icon null, and that null icon is cached and returned too.
  static QHash<QString, QIcon> cache;
  if (auto it = cache.constFind(name); it != cache.constEnd()) return *it;
  QIcon icon;
  if (name == "SpeedButtonMinus10") {
    icon = Themed("media-seek-backward", [](QPainter& p) {
      // Two left-pointing triangles, 7 units apart, for the ten-step button; the single-step
      // buttons draw one.
      Triangle(p, 2, 1);
      Triangle(p, 9, 1);
    });
  } else if (name == "SpeedButtonminus") {
    icon = Themed("go-previous", [](QPainter& p) { Triangle(p, 6, 1); });
  } else if (name == "SpeedButtonplus") {
    icon = Themed("go-next", [](QPainter& p) { Triangle(p, 7, -1); });
  } else if (name == "SpeedButtonPlus10") {
    icon = Themed("media-seek-forward", [](QPainter& p) {
      Triangle(p, 4, -1);
      Triangle(p, 11, -1);
    });
  } else if (name == "SpeedButtonZoomminus" || name == "SpeedButtonZoomplus") {
    // Both zoom buttons share one drawing; the plus face adds the vertical stroke that turns the
    // minus into a plus.
    const bool in = name == "SpeedButtonZoomplus";
    icon = Themed(in ? "zoom-in" : "zoom-out", [in](QPainter& p) {
      Magnifier(p);
      p.setPen(QPen(kInk, 1.6));
      p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
      if (in) p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
    });
  } else if (name == "SpeedButtonZoom") {
    icon = Drawn([](QPainter& p) {
      Magnifier(p);
      // A mouse pointer drawn inside the glass, with a thin outline so it shows on the light
      // glass.
      QPolygonF arrow;  // a mouse pointer in the glass
      arrow << QPointF(6, 4.5) << QPointF(6, 11.5) << QPointF(7.8, 9.8) << QPointF(9.2, 12.5) << QPointF(10.4, 11.9)
            << QPointF(9, 9.3) << QPointF(11.4, 9.3);
      p.setPen(QPen(kInk, 0.8));
      p.setBrush(Qt::white);
      p.drawPolygon(arrow);
    });
  } else if (name == "SpeedButtonFindPlanet") {
    icon = Drawn([](QPainter& p) {
      Disc(p, QPointF(8, 8), 5, QColor(0, 170, 0));
      // The transparent glass lets the green disc drawn first show through the magnifier.
      Magnifier(p, Qt::transparent);
    });
  } else if (name == "SpeedButtonFindRace") {
    icon = Drawn([](QPainter& p) {
      const QColor c[3] = {QColor(230, 200, 0), QColor(0, 170, 200), QColor(200, 0, 200)};
      for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(c[i]);
        p.drawRect(QRectF(4, 4 + i * 2.7, 8, 2.7));
      }
      Magnifier(p, Qt::transparent);
    });
  } else if (name == "SpeedButtonPlanet") {
    icon = Drawn([](QPainter& p) {
      Disc(p, QPointF(10, 10), 8, QColor(30, 120, 200));
      p.setPen(QPen(QColor(120, 200, 120), 2));
      // Qt arc angles are in sixteenths of a degree, so 180 * 16 is a half circle.
      p.drawArc(QRectF(4, 5, 10, 7), 0, 180 * 16);
      QFont f = p.font();
      f.setPixelSize(11);
      f.setBold(true);
      f.setItalic(true);
      p.setFont(f);
      p.setPen(Qt::white);
      p.drawText(QRectF(0, 3, 20, 16), Qt::AlignCenter, "i");
    });
  } else if (name == "SpeedButtonShips") {
    icon = Drawn([](QPainter& p) {
      QPolygonF hull;
      hull << QPointF(2, 11) << QPointF(12, 6) << QPointF(18, 10) << QPointF(12, 14);
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(180, 190, 210));
      p.drawPolygon(hull);
      p.setPen(QPen(QColor(200, 60, 0), 1.4));
      p.drawLine(QPointF(2, 11), QPointF(0.5, 11));
      // A ruler with ticks every 4 units, from x 2 to 18, drawn under the hull.
      p.setPen(QPen(kInk, 1));  // a ruler below: it is designed
      p.drawLine(QPointF(2, 17.5), QPointF(18, 17.5));
      for (int x = 2; x <= 18; x += 4) p.drawLine(QPointF(x, 16), QPointF(x, 17.5));
    });
  } else if (name == "SpeedButtonMove") {
    icon = Themed("document-edit", [](QPainter& p) {
      Sheet(p);
      p.setPen(QPen(QColor(200, 120, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(10, 15), QPointF(18, 7));
    });
  } else if (name == "SpeedButtonBattle") {
    icon = Drawn([](QPainter& p) {
      p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(3, 17), QPointF(15, 5));
      p.drawLine(QPointF(17, 17), QPointF(5, 5));
      Disc(p, QPointF(10, 11), 2.4, QColor(255, 170, 0));
      p.setPen(QPen(QColor(255, 60, 0), 1.2));
      // Three sparks around the flash centre, each drawn from 55 percent of its offset to the full
      // offset, so they start clear of the disc.
      for (const QPointF& d : {QPointF(0, -5), QPointF(4, -3), QPointF(-4, -3)})
        p.drawLine(QPointF(10, 11) + d * 0.55, QPointF(10, 11) + d);
    });
  } else if (name == "SpeedButtonTextEditor") {
    icon = Themed("accessories-text-editor", [](QPainter& p) { Sheet(p); });
  } else if (name == "SpeedButtonFilm") {
    icon = Themed("media-playback-start", [](QPainter& p) {
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawRect(QRectF(2, 3, 16, 14));
      p.setBrush(Qt::white);
      // Holes every 3 units along the top and bottom edges of the strip.
      for (int x = 3; x < 18; x += 3) {
        p.drawRect(QRectF(x, 4, 1.6, 1.6));
        p.drawRect(QRectF(x, 14.4, 1.6, 1.6));
      }
      QPolygonF play;
      play << QPointF(8, 7) << QPointF(13.5, 10) << QPointF(8, 13);
      p.setBrush(QColor(255, 220, 0));
      p.drawPolygon(play);
    });
  } else if (name == "SpeedButtonRaces") {
    icon = Drawn([](QPainter& p) {
      const QColor c[3] = {QColor(220, 190, 0), QColor(0, 160, 200), QColor(200, 0, 160)};
      for (int i = 0; i < 3; ++i) {
        // Each figure's head sits above a rounded body 6 units wide, and the three figures are
        // spaced 6 units apart.
        Disc(p, QPointF(4 + i * 6, 6.5), 2.5, c[i]);
        QPainterPath body;
        body.addRoundedRect(QRectF(1 + i * 6, 10, 6, 8), 2.5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(c[i]);
        p.drawPath(body);
      }
    });
  } else if (name == "SpeedButtonYourPlanets") {
    icon = Drawn([](QPainter& p) {
      for (int i = 0; i < 3; ++i) {
        // Three rows 5.5 units apart, each a green disc with a line beside it.
        Disc(p, QPointF(4.5, 4.5 + i * 5.5), 2.2, QColor(0, 170, 0));
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(8.5, 4.5 + i * 5.5), QPointF(17.5, 4.5 + i * 5.5));
      }
    });
  } else if (name == "SpeedButtonNews") {
    icon = Drawn([](QPainter& p) {
      p.setPen(QPen(kInk, 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(2.5, 3.5, 15, 13));
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawRect(QRectF(4, 5, 12, 2.5));
      p.setBrush(QColor(150, 160, 180));
      p.drawRect(QRectF(4, 9, 5, 5.5));
      p.setPen(QPen(QColor(120, 130, 150), 1));
      // Text lines to the right of the picture block, under the dark headline bar.
      for (double y : {9.5, 12.0, 14.5}) p.drawLine(QPointF(10.5, y), QPointF(16, y));
    });
  } else if (name == "SpeedButtonShowChart") {
    icon = Drawn([](QPainter& p) {
      p.setPen(QPen(kInk, 1.2));
      p.drawLine(QPointF(2.5, 2), QPointF(2.5, 17.5));
      p.drawLine(QPointF(2.5, 17.5), QPointF(18, 17.5));
      p.setPen(QPen(QColor(0, 150, 0), 1.6));
      p.drawPolyline(QPolygonF({QPointF(4, 15), QPointF(8, 11), QPointF(12, 12), QPointF(17, 4)}));
      p.setPen(QPen(QColor(210, 0, 0), 1.6));
      p.drawPolyline(QPolygonF({QPointF(4, 12), QPointF(9, 14), QPointF(13, 8), QPointF(17, 9)}));
    });
  } else if (name == "SpeedButtonTurnOverview") {
    icon = Drawn([](QPainter& p) {
      p.setPen(QPen(kInk, 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(3.5, 4.5, 13, 13));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 40, 40));
      p.drawRect(QRectF(3.5, 4.5, 13, 3.5));
      p.setBrush(kInk);
      p.drawRect(QRectF(6, 2.5, 1.6, 3.5));
      p.drawRect(QRectF(12.4, 2.5, 1.6, 3.5));
      QPolygonF arrow;  // from this turn to the next
      // The arrow runs from left to right across the page, under the red top band and the two
      // tabs.
      arrow << QPointF(6, 12.5) << QPointF(11, 12.5) << QPointF(11, 10.5) << QPointF(14.5, 13) << QPointF(11, 15.5)
            << QPointF(11, 13.5) << QPointF(6, 13.5);
      p.drawPolygon(arrow);
    });
  } else if (name == "SpeedButtonShowOptions") {
    icon = Drawn([](QPainter& p) {
      for (int i = 0; i < 3; ++i) {
        const double y = 3.5 + i * 5.5;
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, y, 4.5, 4.5));
        // The middle box of the three stays unticked.
        if (i != 1) {
          p.setPen(QPen(QColor(0, 140, 0), 1.5));
          p.drawPolyline(QPolygonF({QPointF(3.3, y + 2.3), QPointF(4.6, y + 3.6), QPointF(6.6, y + 0.8)}));
        }
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(9, y + 2.3), QPointF(18, y + 2.3));
      }
    });
  }
  cache.insert(name, icon);
  return icon;
}

QIcon ProgramIcon() {
  QIcon icon;
  // Unlike Drawn, each size is its own pixmap with a device pixel ratio of 1.
  for (int size : {16, 32, 48, 64, 128, 256}) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The design is made on a 64-unit square and scaled to each size, so at 16 pixels the scale is
    // 0.25 and at 256 it is 4.
    p.scale(size / 64.0, size / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 14, 40));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // An orbit, a planet on it and the home star.
    p.setPen(QPen(QColor(120, 160, 255), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(10, 20, 44, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(32, 32), 8, 8);
    p.setBrush(QColor(0, 220, 90));
    p.drawEllipse(QPointF(50, 26), 5, 5);
    p.setBrush(QColor(255, 70, 70));
    p.drawEllipse(QPointF(14, 40), 3.5, 3.5);
    p.setBrush(Qt::white);
    // Four small white dots as stars, drawn on the background last.
    for (const QPointF& s : {QPointF(12, 10), QPointF(52, 50), QPointF(45, 9), QPointF(22, 54)}) p.drawEllipse(s, 1, 1);
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

}  // namespace om
