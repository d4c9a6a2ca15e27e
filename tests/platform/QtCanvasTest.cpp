// The canvas over QPainter keeps the classic canvas rules the map painter
// relies on: excluded right/bottom edges, lines without their last pixel,
// text over the brush colour, pixels read back from the image.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "QtCanvas.h"

namespace {

using om::Colour;

constexpr Colour Red = 0xFF0000;
constexpr Colour Blue = 0x0000FF;

struct Drawn {
  // The image is 40 by 40 pixels and is cleared to black, so any non-black pixel was drawn by the
  // canvas.
  QImage image{40, 40, QImage::Format_RGB32};
  // Backed: the canvas knows the image (pixels read back, lines written
  // straight into it); else it only has the painter.
  Drawn(const std::function<void(om::QtCanvas&)>& draw, QPoint origin = QPoint(), bool backed = true) {
    image.fill(Qt::black);
    QPainter p(&image);
    // Translating by -origin makes the map point at origin land on image pixel (0, 0). The canvas
    // is given the same origin so its pixel reads and writes match the painter.
    p.translate(-origin);
    om::QtCanvas c(p, backed ? &image : nullptr, origin);
    draw(c);
  }
  // Masks off the alpha byte so results compare with plain 0xRRGGBB colours.
  Colour at(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }
  // Bounding box of the non-black pixels: left, top, right, bottom (excluded).
  QRect box() const {
    QRect r;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (at(x, y) != 0) r |= QRect(x, y, 1, 1);
    return r;
  }
  int count(Colour c) const {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += at(x, y) == c;
    return n;
  }
};

TEST(QtCanvas, LinesLeaveOutTheirLastPixel) {
  struct Case {
    int x1, y1, x2, y2, pixels;
  } cases[] = {{2, 5, 9, 5, 7}, {9, 5, 2, 5, 7}, {4, 1, 4, 8, 7}, {4, 8, 4, 1, 7},
               {1, 1, 6, 6, 5}, {6, 6, 1, 1, 5}, {2, 9, 12, 4, 10}, {3, 3, 3, 3, 0}};
  // The image-backed and painter-only paths must give the same pixels.
  for (bool backed : {true, false})
    for (const Case& k : cases) {
      Drawn d(
          [&](om::QtCanvas& c) {
            c.SetPenColour(Red);
            // Adding 10, with an origin of 10,10, puts each case's own coordinates on the image.
            c.Line(k.x1 + 10, k.y1 + 10, k.x2 + 10, k.y2 + 10);
          },
          QPoint(10, 10), backed);
      EXPECT_EQ(d.count(Red), k.pixels) << k.x1 << "," << k.y1 << " to " << k.x2 << "," << k.y2;
      if (k.pixels > 0) {
        EXPECT_EQ(d.at(k.x1, k.y1), Red);
        EXPECT_EQ(d.at(k.x2, k.y2), 0u);
      }
    }
}

TEST(QtCanvas, BoxesExcludeTheirRightAndBottomEdges) {
  struct Case {
    const char* what;
    std::function<void(om::QtCanvas&)> draw;
  } cases[] = {
      {"rectangle", [](om::QtCanvas& c) { c.SetPenColour(Red), c.SetBrushColour(Blue), c.Rectangle(3, 4, 10, 9); }},
      {"clear rectangle", [](om::QtCanvas& c) { c.SetPenColour(Red), c.SetBrushClear(), c.Rectangle(3, 4, 10, 9); }},
      {"filled rectangle", [](om::QtCanvas& c) { c.SetBrushColour(Blue), c.FillRect(3, 4, 10, 9); }},
      {"ellipse", [](om::QtCanvas& c) { c.SetPenColour(Red), c.SetBrushColour(Red), c.Ellipse(3, 4, 10, 9); }},
      {"ring", [](om::QtCanvas& c) { c.SetPenColour(Red), c.SetBrushClear(), c.Ellipse(3, 4, 10, 9); }},
  };
  for (const Case& k : cases) {
    Drawn d(k.draw);
    // A QRect built from two points includes its bottom-right point, so Rectangle(3, 4, 10, 9)
    // must cover x 3 to 9 and y 4 to 8, for every shape and brush.
    EXPECT_EQ(d.box(), QRect(QPoint(3, 4), QPoint(9, 8))) << k.what;
  }
}

TEST(QtCanvas, RectangleIsOutlinedInPenAndFilledWithBrush) {
  Drawn d([](om::QtCanvas& c) {
    c.SetPenColour(Red);
    c.SetBrushColour(Blue);
    c.Rectangle(3, 4, 10, 9);
  });
  EXPECT_EQ(d.at(3, 4), Red);
  EXPECT_EQ(d.at(9, 8), Red);
  EXPECT_EQ(d.at(5, 6), Blue);
  Drawn clear([](om::QtCanvas& c) {
    c.SetPenColour(Red);
    c.SetBrushClear();
    c.Rectangle(3, 4, 10, 9);
  });
  EXPECT_EQ(clear.at(5, 6), 0u);
}

TEST(QtCanvas, SmallFilledEllipseCoversItsCentre) {
  Drawn d([](om::QtCanvas& c) {
    c.SetPenColour(Red);
    c.SetBrushColour(Red);
    c.Ellipse(10, 10, 15, 15);
  });
  EXPECT_EQ(d.at(12, 12), Red);
  EXPECT_EQ(d.at(10, 12), Red);
  EXPECT_EQ(d.at(12, 14), Red);
  // Bounds of 10 to 15 exclusive give a 5 by 5 box. The points tested are the centre and the
  // middles of the left and bottom edges.
  EXPECT_EQ(d.box(), QRect(10, 10, 5, 5));
}

TEST(QtCanvas, PolygonIsFilled) {
  Drawn d([](om::QtCanvas& c) {
    c.SetPenColour(Red);
    c.SetBrushColour(Red);
    const om::CanvasPoint tri[3] = {{20, 10}, {10, 5}, {10, 15}};
    c.Polygon(tri, 3);
  });
  EXPECT_EQ(d.at(14, 10), Red);
  EXPECT_EQ(d.at(20, 20), 0u);
}

TEST(QtCanvas, TextStandsOnTheBrushColourAndMeasuresItself) {
  int width = 0, height = 0;
  Drawn d([&](om::QtCanvas& c) {
    c.SetFontColour(0xFFFFFF);
    c.SetBrushColour(Blue);
    width = c.TextWidth("Mars");
    height = c.TextHeight("Mars");
    c.TextOut(2, 3, "Mars");
  });
  EXPECT_GT(width, 10);
  EXPECT_GT(height, 6);
  // The brush fills exactly TextWidth by TextHeight. Every pixel in that cell is either the font
  // or the brush colour, so no blended shades appear.
  EXPECT_EQ(d.box(), QRect(2, 3, width, height));
  EXPECT_GT(d.count(0xFFFFFF), 5);
  EXPECT_EQ(d.count(0xFFFFFF) + d.count(Blue), width * height);
  Drawn clear([](om::QtCanvas& c) {
    c.SetFontColour(0xFFFFFF);
    c.SetBrushClear();
    c.TextOut(2, 3, "Mars");
  });
  EXPECT_EQ(clear.count(Blue), 0);
}

// The map leaves out names far left of the view without measuring them, by
// this limit: no text may be wider.
TEST(QtCanvas, NoTextIsWiderThanTheLimitForItsLength) {
  std::vector<std::string> texts;
  // The texts are each of the 256 byte values alone and as a run of 21. Then come 400
  // pseudo-random strings of 2 to 41 bytes from 32 to 255, made from a fixed seed so every run
  // tests the same texts.
  for (int b = 0; b < 256; ++b) {
    texts.push_back(std::string(1, static_cast<char>(b)));
    texts.push_back(std::string(21, static_cast<char>(b)));
  }
  uint32_t seed = 5;
  for (int k = 0; k < 400; ++k) {
    std::string s;
    for (int n = 2 + k % 40; n > 0; --n) {
      seed = seed * 1664525u + 1013904223u;
      s += static_cast<char>(32 + (seed >> 8) % 224);
    }
    texts.push_back(s);
  }
  texts.insert(texts.end(), {"WAVAWAVAWA", "Tattooed", "fiffiffi", "Ww\xc6\xc6\xbe\xbe"});
  Drawn([&](om::QtCanvas& c) {
    for (const std::string& s : texts) EXPECT_LE(c.TextWidth(s), c.TextWidthLimit(s.size())) << s;
  });
}

TEST(QtCanvas, PixelsAreReadBackInMapCoordinates) {
  Colour seen = 1, outside = 1, before = 1;
  Drawn d(
      [&](om::QtCanvas& c) {
        // With origin 100,200, map point 105,207 is image pixel 5,7. Map point 99,199 lies outside
        // the image and reads as 0.
        before = c.GetPixel(105, 207);
        c.SetPixel(105, 207, Red);
        seen = c.GetPixel(105, 207);
        outside = c.GetPixel(99, 199);
      },
      QPoint(100, 200));
  EXPECT_EQ(before, 0u);
  EXPECT_EQ(seen, Red);
  EXPECT_EQ(outside, 0u);
  EXPECT_EQ(d.at(5, 7), Red);
}

TEST(QtCanvas, EightBitTextIsLatin1) {
  // Byte 0xA0 becomes U+00A0, so each byte maps to the code point of the same value.
  EXPECT_EQ(om::QtCanvas::FromBytes(std::string("a\xA0" "b", 3)), QString::fromUtf8("a\u00A0b"));
}

}  // namespace
