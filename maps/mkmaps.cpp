// Draws the regional map picture of each scenario: a labelled schematic of its
// climate zone and of its setting (drainage or runoff into its waterbodies).
//
// Usage: plova_mkmaps <folder>   writes <folder>/D1.bmp ... <folder>/R4.bmp
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

// Paints one 720 by 480 picture per entry of a fixed scenario table and saves it as a bitmap named
// after the entry's code. The table drives everything: main walks it, DrawScenario splits the
// canvas into four panels, and the climate panel reads the whole table again to place the current
// scenario among the others of its zone. The drawing functions share one QPainter and leave their
// pen, brush and font behind, so code that draws after calling a helper must first set those it
// relies on. The same symbol helpers serve the setting and the legend.
enum class TWaterbody { Ditch, Pond, Stream };

struct TScenarioPicture
{
    // Must be unique: it names the output file and decides which circle in the zone bands is
    // highlighted.
    QString Code;
    // True gives flat ground with drain lines, false a slope with surface arrows; title and legend
    // follow the same flag.
    bool Drainage;
    bool North;
    // The order here is the order from left to right in the setting and in the legend.
    std::vector<TWaterbody> Waterbodies;
};

// The scenarios with their lateral entry, climate zone and waterbodies, as
// the reference data of the application database holds them.
const std::vector<TScenarioPicture> &Scenarios()
{
    using W = TWaterbody;
    // Built on the first call and then shared. The order of the entries is also the order of the
    // circles within each zone band.
    static const std::vector<TScenarioPicture> scenarios = {
        {QStringLiteral("D1"), true, true, {W::Ditch, W::Stream}},
        {QStringLiteral("D2"), true, true, {W::Ditch, W::Stream}},
        {QStringLiteral("D3"), true, true, {W::Ditch}},
        {QStringLiteral("D4"), true, true, {W::Pond, W::Stream}},
        {QStringLiteral("D5"), true, false, {W::Pond, W::Stream}},
        {QStringLiteral("D6"), true, false, {W::Ditch}},
        {QStringLiteral("R1"), false, true, {W::Pond, W::Stream}},
        {QStringLiteral("R2"), false, false, {W::Stream}},
        {QStringLiteral("R3"), false, false, {W::Stream}},
        {QStringLiteral("R4"), false, false, {W::Stream}},
    };
    return scenarios;
}

// QColor is a plain value, so these constants may exist before main creates the QGuiApplication.
// Fonts may not, which is why Font builds them on demand.
const QColor cInk(40, 40, 40);
const QColor cTitle(24, 54, 96);
const QColor cNorth(207, 227, 245);
const QColor cSouth(247, 220, 180);
const QColor cSky(238, 246, 255);
const QColor cSoil(200, 162, 122);
const QColor cCrop(46, 139, 63);
const QColor cWater(70, 130, 210);
const QColor cDrain(90, 60, 30);
const QColor cRunoff(160, 60, 20);
const QColor cHighlight(170, 30, 40);

QString WaterbodyName(TWaterbody waterbody)
{
    switch (waterbody) {
    case TWaterbody::Ditch:
        return QStringLiteral("Ditch");
    case TWaterbody::Pond:
        return QStringLiteral("Pond");
    case TWaterbody::Stream:
        return QStringLiteral("Stream");
    }
    // Reached only for a value outside the enumeration; the label is then empty.
    return QString();
}

// Sizes are in pixels, not points, so the text keeps its proportion to the fixed pixel layout
// whatever the screen resolution. The style hint asks for another sans serif font where the named
// one is not installed.
QFont Font(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void DrawArrow(QPainter &painter, QPointF from, QPointF to, const QColor &color)
{
    painter.setPen(QPen(color, 2.5));
    painter.drawLine(from, to);
    // Runs from the tip back to the start, because setLength and setAngle keep the first point
    // fixed: both sides of the head therefore begin at the tip. For an arrow pointing right the
    // line's angle is 180, so the sides lie at 205 and 155 degrees, about 8 pixels back and 4 to
    // either side. `from` and `to` must differ, or there is no direction to turn from.
    const QLineF line(to, from);
    QLineF side1 = line;
    side1.setLength(9);
    side1.setAngle(line.angle() + 25);
    QLineF side2 = line;
    side2.setLength(9);
    side2.setAngle(line.angle() - 25);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF{to, side1.p2(), side2.p2()});
}

void DrawPlant(QPainter &painter, QPointF foot, double height)
{
    painter.setPen(QPen(cCrop, 2));
    painter.drawLine(foot, foot - QPointF(0, height));
    painter.setBrush(cCrop);
    // Both leaves are placed as fractions of the height, so the plant keeps its shape at 22 pixels
    // in the field and 18 in the legend.
    painter.drawEllipse(
        QRectF(foot.x() - height * 0.45, foot.y() - height * 0.75, height * 0.4, height * 0.2));
    painter.drawEllipse(
        QRectF(foot.x() + height * 0.05, foot.y() - height * 0.95, height * 0.4, height * 0.2));
}

void DrawStation(QPainter &painter, QPointF foot, double height)
{
    painter.setPen(QPen(cInk, 2));
    painter.drawLine(foot, foot - QPointF(0, height));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(foot.x() - height * 0.18, foot.y() - height, height * 0.36, height * 0.25));
    painter.drawLine(foot - QPointF(height * 0.3, height * 0.9), foot - QPointF(-height * 0.3, height * 0.9));
}

// A waterbody's cross-section cut into the ground; `surface` is its left
// rim on the ground line, `width` its width there.
QPolygonF WaterbodyShape(TWaterbody waterbody, QPointF surface, double width)
{
    const double x = surface.x();
    const double y = surface.y();
    switch (waterbody) {
    case TWaterbody::Ditch:
        return QPolygonF{
            {x, y}, {x + width * 0.3, y + width * 0.45}, {x + width * 0.7, y + width * 0.45}, {x + width, y}};
    case TWaterbody::Stream:
        return QPolygonF{{x, y},
                         {x + width * 0.15, y + width * 0.35},
                         {x + width * 0.85, y + width * 0.35},
                         {x + width, y}};
    // The pond has a curved bed, which is built point by point below.
    case TWaterbody::Pond:
        break;
    }
    QPolygonF basin;
    // Nineteen points along a parabola. The factor 4t(1-t) is 0 at both rims and 1 in the middle
    // (step 9), so the greatest depth is 0.4 of the width: 28 pixels for a pond 70 wide.
    for (int step = 0; step <= 18; ++step) {
        const double t = step / 18.0;
        basin << QPointF(x + width * t, y + width * 0.4 * 4 * t * (1 - t));
    }
    return basin;
}

void DrawWaterbody(QPainter &painter, TWaterbody waterbody, QPointF surface, double width)
{
    const QPolygonF shape = WaterbodyShape(waterbody, surface, width);
    painter.setPen(QPen(cInk, 1.5));
    // The whole section is first filled with sky over the soil, so the strip between rim and water
    // looks open.
    painter.setBrush(cSky);
    painter.drawPolygon(shape);
    // Water up to a little below the rim.
    QPainterPath water;
    water.addPolygon(shape);
    QPainterPath below;
    // Starts 0.06 of the width below the rim, 4.2 pixels at a width of 70. Its height of one full
    // width reaches below every shape, the deepest being the ditch at 0.45, so the intersection
    // cuts only at the water level.
    below.addRect(QRectF(surface.x() - 1, surface.y() + width * 0.06, width + 2, width));
    painter.setPen(Qt::NoPen);
    painter.setBrush(cWater);
    painter.drawPath(water.intersected(below));
    if (waterbody == TWaterbody::Stream) {
        painter.setPen(QPen(Qt::white, 1.5));
        const double y = surface.y() + width * 0.16;
        painter.drawLine(QPointF(surface.x() + width * 0.3, y), QPointF(surface.x() + width * 0.5, y));
        painter.drawLine(QPointF(surface.x() + width * 0.5, y + 6),
                         QPointF(surface.x() + width * 0.7, y + 6));
    }
}

void DrawTitle(QPainter &painter, const TScenarioPicture &scenario, const QRect &area)
{
    painter.fillRect(area, cTitle);
    painter.setPen(Qt::white);
    painter.setFont(Font(22, true));
    const QString entry = scenario.Drainage ? QStringLiteral("drainage") : QStringLiteral("runoff");
    painter.drawText(area.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Scenario %1 - %2").arg(scenario.Code, entry));
    painter.setFont(Font(15));
    painter.drawText(area.adjusted(0, 0, -16, 0), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Weather station: Station %1").arg(scenario.Code));
}

void DrawZoneBand(QPainter &painter, const TScenarioPicture &scenario, const QRect &band, bool north)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(north ? cNorth : cSouth);
    painter.drawRect(band);
    painter.setPen(cInk);
    painter.setFont(Font(15, true));
    painter.drawText(band.adjusted(10, 8, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     north ? QStringLiteral("Northern zone") : QStringLiteral("Southern zone"));
    painter.setFont(Font(12));
    painter.drawText(band.adjusted(10, 28, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     north ? QStringLiteral("cooler, later sowing")
                           : QStringLiteral("warmer, earlier sowing"));

    // Collected from the table, so a scenario added there appears in its band and the circles move
    // closer together.
    QStringList codes;
    for (const TScenarioPicture &other : Scenarios())
        if (other.North == north)
            codes << other.Code;
    const double step = band.width() / double(codes.size());
    for (int i = 0; i < codes.size(); ++i) {
        const bool current = codes[i] == scenario.Code;
        const double radius = current ? 20 : 15;
        // The band is divided into equal steps with a circle in the middle of each. Five codes in
        // a band 240 wide give steps of 48 and centres 24, 72, 120, 168 and 216 from the left,
        // which leaves room for the highlighted circle's diameter of 40.
        const QPointF centre(band.left() + step * (i + 0.5), band.top() + band.height() * 0.68);
        painter.setPen(QPen(current ? cHighlight : QColor(120, 120, 120), current ? 3 : 1.5));
        painter.setBrush(current ? cHighlight : QColor(Qt::white));
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(current ? QColor(Qt::white) : QColor(90, 90, 90));
        painter.setFont(Font(current ? 15 : 12, current));
        painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                         Qt::AlignCenter, codes[i]);
    }
    if (scenario.North == north) {
        painter.setPen(QPen(cHighlight, 3));
        painter.setBrush(Qt::NoBrush);
        // Drawn after the fill and inset, so that the thick outline stays on this band and the
        // southern band, painted second, does not cover it.
        painter.drawRect(band.adjusted(1, 1, -2, -2));
    }
}

void DrawClimateZone(QPainter &painter, const TScenarioPicture &scenario, const QRect &area)
{
    painter.setPen(cInk);
    painter.setFont(Font(16, true));
    painter.drawText(QRect(area.left(), area.top(), area.width(), 24), Qt::AlignLeft,
                     QStringLiteral("Climate zone"));
    const QRect frame = area.adjusted(0, 28, 0, 0);
    const QRect north(frame.left(), frame.top(), frame.width(), frame.height() / 2);
    // QRect::bottom is the last row inside, hence the + 1. With a frame 290 high from row 92 the
    // northern band ends at row 236 and this one starts at 237; subtracting the northern height
    // gives it the spare row when the height is odd.
    const QRect south(frame.left(), north.bottom() + 1, frame.width(), frame.height() - north.height());
    DrawZoneBand(painter, scenario, north, true);
    DrawZoneBand(painter, scenario, south, false);
    painter.setPen(QPen(cInk, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

void DrawSetting(QPainter &painter, const TScenarioPicture &scenario, const QRect &area)
{
    painter.setPen(cInk);
    painter.setFont(Font(16, true));
    painter.drawText(QRect(area.left(), area.top(), area.width(), 24), Qt::AlignLeft,
                     scenario.Drainage ? QStringLiteral("Setting: drained field")
                                       : QStringLiteral("Setting: sloping field"));
    const QRectF frame = area.adjusted(0, 28, 0, 0);
    painter.fillRect(frame, cSky);

    // The ground line: flat for drained fields, falling towards the water for runoff.
    const double waterLeft = frame.left() + frame.width() * 0.66;
    const double groundY = frame.top() + frame.height() * 0.45;
    // Runoff fields start higher than they end: with the frame's top at 92 and height 290 the
    // ground falls from 155.8 to 222.5. Drained fields start at 222.5 as well.
    const QPointF fieldStart(frame.left(), scenario.Drainage ? groundY : frame.top() + frame.height() * 0.22);
    const QPointF fieldEnd(waterLeft, groundY);
    // Right of the field the ground is flat in both settings, because the waterbodies are cut in
    // at groundY.
    QPolygonF ground{fieldStart, fieldEnd, {frame.right(), groundY}, frame.bottomRight(), frame.bottomLeft()};
    painter.setPen(QPen(cInk, 1.5));
    painter.setBrush(cSoil);
    painter.drawPolygon(ground);

    // Plants, station and runoff arrows take their positions as fractions of this line, so they
    // follow the slope without a case of their own.
    const QLineF field(fieldStart, fieldEnd);
    const int plants = 8;
    for (int i = 0; i < plants; ++i)
        DrawPlant(painter, field.pointAt(0.25 + 0.1 * i), 22);

    const QPointF stationFoot = field.pointAt(0.1);
    DrawStation(painter, stationFoot, 50);
    painter.setPen(cInk);
    painter.setFont(Font(12));
    painter.drawText(QRectF(stationFoot.x() + 20, stationFoot.y() - 52, 120, 18), Qt::AlignLeft,
                     QStringLiteral("Station %1").arg(scenario.Code));

    // Stays in force for the caption of either branch, since DrawArrow changes pen and brush but
    // not the font.
    painter.setFont(Font(13, true));
    if (scenario.Drainage) {
        const double drainY = groundY + frame.height() * 0.22;
        painter.setPen(QPen(cDrain, 4, Qt::DashLine));
        painter.drawLine(QPointF(frame.left() + 20, drainY), QPointF(waterLeft - 4, drainY));
        // The limit keeps each tip, 40 pixels on, left of the water. With the frame at 280 and the
        // water at 557.2 this gives arrows at 340 and 430.
        for (double x = frame.left() + 60; x < waterLeft - 40; x += 90)
            DrawArrow(painter, QPointF(x, drainY - 14), QPointF(x + 40, drainY - 14), cDrain);
        // Rises from the end of the drain to just inside the waterbody area, below the ground
        // line.
        DrawArrow(painter, QPointF(waterLeft - 30, drainY), QPointF(waterLeft + 6, groundY + 22), cDrain);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(frame.left() + 20, drainY + 10, frame.width() - 40, 20), Qt::AlignLeft,
                         QStringLiteral("Field drains carry water to the waterbody"));
    } else {
        // Arrows on the surface, between the plants.
        const QLineF surface = field.translated(0, -5);
        // One arrow fewer than plants. Plants stand at 0.25, 0.35 and so on, so the first arrow,
        // from 0.265 to 0.335, fits the first gap with 0.015 to spare at each end.
        for (int i = 0; i < plants - 1; ++i)
            DrawArrow(painter, surface.pointAt(0.265 + 0.1 * i), surface.pointAt(0.335 + 0.1 * i), cRunoff);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(frame.left() + 20, groundY + 40, frame.width() - 40, 20), Qt::AlignLeft,
                         QStringLiteral("Surface runoff and erosion to the waterbody"));
    }

    const double slot = (frame.right() - waterLeft) / double(scenario.Waterbodies.size());
    // Leaves at least 16 pixels between neighbours and caps a lone waterbody. The 142.8 pixels
    // right of the field give two waterbodies slots of 71.4 and a width of 55.4, while a single
    // one gets 70 and is centred in its slot.
    const double width = qMin(slot - 16, 70.0);
    for (std::size_t i = 0; i < scenario.Waterbodies.size(); ++i) {
        const double left = waterLeft + slot * i + (slot - width) / 2;
        DrawWaterbody(painter, scenario.Waterbodies[i], QPointF(left, groundY), width);
        // DrawWaterbody ends with no pen, or a white one for a stream, so the caption needs its
        // own.
        painter.setPen(cInk);
        painter.setFont(Font(13, true));
        painter.drawText(QRectF(left - 10, groundY - 26, width + 20, 20), Qt::AlignCenter,
                         WaterbodyName(scenario.Waterbodies[i]));
    }
    painter.setPen(QPen(cInk, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

void DrawLegend(QPainter &painter, const TScenarioPicture &scenario, const QRect &area)
{
    painter.setPen(QPen(cInk, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(area);
    painter.setFont(Font(13, true));
    painter.drawText(area.adjusted(10, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Legend"));

    const double y = area.top() + area.height() * 0.62;
    double x = area.left() + 16;
    // Writes the text beside the symbol just drawn at x and then moves x on to the next entry. It
    // must therefore follow its symbol; the offset of 34 clears symbols up to 28 pixels wide.
    auto label = [&](const QString &text) {
        painter.setPen(cInk);
        painter.setFont(Font(12));
        painter.drawText(QRectF(x + 34, y - 10, 120, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += 40 + QFontMetricsF(Font(12)).horizontalAdvance(text) + 18;
    };
    DrawPlant(painter, QPointF(x + 14, y + 9), 18);
    label(QStringLiteral("Crop"));
    if (scenario.Drainage) {
        painter.setPen(QPen(cDrain, 4, Qt::DashLine));
        painter.drawLine(QPointF(x, y), QPointF(x + 28, y));
        label(QStringLiteral("Field drain"));
    } else {
        DrawArrow(painter, QPointF(x, y), QPointF(x + 28, y), cRunoff);
        label(QStringLiteral("Runoff"));
    }
    for (TWaterbody waterbody : scenario.Waterbodies) {
        DrawWaterbody(painter, waterbody, QPointF(x, y - 8), 28);
        label(WaterbodyName(waterbody));
    }
    DrawStation(painter, QPointF(x + 14, y + 12), 26);
    label(QStringLiteral("Weather station"));
    painter.setPen(QColor(110, 110, 110));
    painter.setFont(Font(11));
    painter.drawText(area.adjusted(0, 0, -10, -4), Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("Schematic, not to scale"));
}

QImage DrawScenario(const TScenarioPicture &scenario)
{
    // The panels below are given fixed rectangles that do not overlap, so they can be drawn in any
    // order, but a change to one size must be matched in its neighbours.
    QImage image(720, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawTitle(painter, scenario, QRect(0, 0, 720, 50));
    DrawClimateZone(painter, scenario, QRect(20, 64, 240, 318));
    DrawSetting(painter, scenario, QRect(280, 64, 420, 318));
    DrawLegend(painter, scenario, QRect(20, 396, 680, 70));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // Lets the program run without a display. It must come before the QGuiApplication, which picks
    // its platform plugin when constructed; a value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the construction above, because Qt takes the options it knows, such as
    // -platform, out of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: plova_mkmaps <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const TScenarioPicture &scenario : Scenarios()) {
        const QString file = QDir(folder).filePath(scenario.Code + QStringLiteral(".bmp"));
        // The first failure ends the run with exit code 1 and leaves the pictures already written
        // in place; a wrong call gives 2 instead.
        if (!DrawScenario(scenario).convertToFormat(QImage::Format_RGB888).save(file, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
