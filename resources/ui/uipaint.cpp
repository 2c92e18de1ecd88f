// Renders the interface pictures listed in a table from SVG sources (and QR codes
// with libqrencode) into the resource folder. Run by the build, headless.
//
// uipaint <table> <source dir> <output dir> [name=value ...]
//
// Each table line: <output path> <width>x<height> <source> [key=value ...]
//   source: an SVG file (relative to the source dir) or "qr".
//   In an SVG, {{key}} or {{key|default}} is replaced by the line's value for key;
//   a value naming an .svg file is replaced by that file's content inside <svg>.
//   Built in: w, h, cx, cy (half width and height), w1 to w3 and h1 to h3 (less 1
//   to 3). Values may use {{name}} of the command line's name=value pairs.
//   Output types: .png, .jpg/.jpeg, .ico (param sizes=16,32,... for its images).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>
#include <qrencode.h>

namespace {

using Values = QHash<QString, QString>;

// Set by the message handler and read by renderSvg: Qt reports SVG problems only as log messages,
// so this flag carries them back to the code that caused them.
bool g_svgWarning = false;

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A warning of the SVG renderer means a picture that does not look as written.
    if (type != QtDebugMsg && type != QtInfoMsg && QByteArray(context.category).startsWith("qt.svg"))
        g_svgWarning = true;
    // Every message is still printed, whether or not it set the flag.
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Ends the program with status 1, so the build stops at the first error. As it never returns,
// callers go on without checking for failure.
[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "uipaint: %s\n", qPrintable(what));
    std::exit(1);
}

QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

// Gives what stands between the opening svg tag and the last closing one, so the content can be
// placed inside another SVG. An XML header and the outer tag with its attributes are dropped;
// nested svg elements are kept because the search for the end runs from the back.
QString svgBody(const QString& path) {
    const QString text = readText(path);
    const int open = text.indexOf(QLatin1String("<svg"));
    // Becomes 0 when no bracket is found, since indexOf then gives -1. The check below relies on
    // that.
    const int start = text.indexOf(QLatin1Char('>'), open) + 1;
    const int end = text.lastIndexOf(QLatin1String("</svg>"));
    if (open < 0 || start <= 0 || end < start)
        fail(QStringLiteral("%1 is not an SVG document").arg(path));
    return text.mid(start, end - start);
}

// Splits a line at blanks; double quotes keep blanks inside a word.
QStringList words(const QString& line) {
    QStringList out;
    QString cur;
    // The flag any remembers that a quote was seen, so that "" yields an empty word instead of
    // nothing.
    bool quoted = false, any = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"')) {
            // Quotes are dropped and may stand in the middle of a word: text="a b" c gives the two
            // words text=a b and c.
            quoted = !quoted;
            any = true;
        } else if (c.isSpace() && !quoted) {
            if (any || !cur.isEmpty())
                out << cur;
            cur.clear();
            any = false;
        } else {
            cur += c;
        }
    }
    if (quoted)
        fail(QStringLiteral("unbalanced quote in: %1").arg(line));
    // The last word has no blank after it, so it is added here.
    if (any || !cur.isEmpty())
        out << cur;
    return out;
}

// Replaces the placeholders in a single pass: the line's value wins, then the default, and with
// neither the program stops. Text that was put in is not searched again, so a value that itself
// holds placeholders needs a second call.
QString substitute(const QString& text, const Values& values, const QString& where) {
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{(\\w+)(?:\\|([^}]*))?\\}\\}"));
    QString out;
    int last = 0;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.midRef(last, m.capturedStart() - last);
        const QString key = m.captured(1);
        if (values.contains(key))
            out += values.value(key);
        else if (m.capturedStart(2) >= 0)
            out += m.captured(2);
        else
            fail(QStringLiteral("%1: no value for {{%2}}").arg(where, key));
        last = m.capturedEnd();
    }
    // The text after the last placeholder, or the whole text if there was none.
    out += text.midRef(last);
    return out;
}

QImage renderSvg(const QString& svg, const QSize& size, const QString& where) {
    // Cleared for each picture, so that an earlier warning is not charged to this one.
    g_svgWarning = false;
    QSvgRenderer renderer(svg.toUtf8());
    // Parsing can succeed and still log a warning, so both are checked here. Drawing may log more,
    // which is why the flag is read once again after the painter has ended.
    if (!renderer.isValid() || g_svgWarning)
        fail(QStringLiteral("%1: the SVG does not render cleanly").arg(where));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The drawing is stretched over the whole target size.
    renderer.render(&p, QRectF(QPointF(0, 0), size));
    p.end();
    if (g_svgWarning)
        fail(QStringLiteral("%1: the SVG does not render cleanly").arg(where));
    return image;
}

// A QR code with a four-module quiet zone in whole-pixel modules, centred in the
// square above the caption.
QImage renderQr(const QString& text, const QString& caption, const QSize& size, const QString& where) {
    // The caption takes 30 pixels off the height for the code. A picture of 200 by 230 with a
    // caption leaves a square of side 200.
    const int captionHeight = caption.isEmpty() ? 0 : 30;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    const int side = qMin(size.width(), size.height() - captionHeight);
    const QRect square((size.width() - side) / 2, 0, side, side);
    if (text.isEmpty()) {
        // No address configured: a neutral plate instead of a code that leads nowhere.
        p.fillRect(square.adjusted(16, 16, -16, -16), QColor(0xe6, 0xec, 0xf1));
        QFont f(QStringLiteral("WenQuanYi Micro Hei"));
        f.setPixelSize(16);
        p.setFont(f);
        p.setPen(QColor(0x50, 0x5a, 0x64));
        p.drawText(square, Qt::AlignCenter, QStringLiteral("未配置地址"));
    } else {
        const QByteArray utf8 = text.toUtf8();
        // Version 0 lets the library pick the smallest code that holds the text. Byte mode with
        // case kept takes the UTF-8 bytes as they are.
        QRcode* code = QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
        if (!code)
            fail(QStringLiteral("%1: libqrencode could not encode the text").arg(where));
        const int n = code->width;
        // Adds 8 for the quiet zone, four modules on each side. With 25 modules and a side of 200,
        // 200 / 33 gives modules of 6 pixels.
        const int module = side / (n + 8);
        // Modules of a single pixel are refused, so a code of 25 modules needs a side of at least
        // 66.
        if (module < 2)
            fail(QStringLiteral("%1: the text is too long for a readable code at this size").arg(where));
        // Centres the code and puts the rounding rest into the margin: (200 - 150) / 2 is 25
        // pixels, a little more than the 24 that the quiet zone needs.
        const int origin = (side - module * n) / 2;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (code->data[y * n + x] & 1)
                    p.fillRect(square.x() + origin + x * module, square.y() + origin + y * module, module,
                               module, Qt::black);
        // The code comes from the C library and has to be released with its own function.
        QRcode_free(code);
    }
    if (!caption.isEmpty()) {
        QFont f(QStringLiteral("WenQuanYi Micro Hei"));
        f.setPixelSize(15);
        p.setFont(f);
        p.setPen(QColor(0x00, 0x40, 0x70));
        // The caption ends 4 pixels above the lower edge. In a picture 230 high it covers 196 to
        // 226.
        p.drawText(QRect(0, size.height() - captionHeight - 4, size.width(), captionHeight), Qt::AlignCenter,
                   caption);
    }
    p.end();
    return image;
}

// The icon format is little-endian on every machine, so the bytes are ordered explicitly: 0x0102
// is written as 02 01.
void put16(QByteArray& b, int v) {
    char d[2];
    qToLittleEndian<quint16>(quint16(v), d);
    b.append(d, 2);
}

void put32(QByteArray& b, quint32 v) {
    char d[4];
    qToLittleEndian<quint32>(v, d);
    b.append(d, 4);
}

// Windows icon with one 32-bit image per size; Qt's own writer stores only one.
QByteArray icoFile(const QVector<QImage>& images) {
    // The directory and the image data grow side by side and are joined at the end. Every
    // directory entry needs the position of its data in the finished file.
    QByteArray dir, data;
    put16(dir, 0);
    put16(dir, 1);
    put16(dir, images.size());
    // The data starts after the 6-byte header and one 16-byte entry per image: with three images
    // at 6 + 48 = 54.
    int offset = 6 + 16 * images.size();
    for (const QImage& source : images) {
        // The pictures are drawn with premultiplied alpha, but the icon stores plain colour
        // values. Without this step half-transparent edges would look too dark.
        const QImage img = source.convertToFormat(QImage::Format_ARGB32);
        const int w = img.width(), h = img.height();
        QByteArray dib;
        put32(dib, 40);
        put32(dib, quint32(w));
        // The height is doubled because the format counts the colour rows and the mask rows
        // together.
        put32(dib, quint32(2 * h));
        put16(dib, 1);
        put16(dib, 32);
        put32(dib, 0);
        // Mask rows hold one bit per pixel and are padded to whole 4-byte units: a width of 16
        // gives 4 bytes, and 48 gives 8.
        const int maskStride = ((w + 31) / 32) * 4;
        // The colour and mask bytes without the 40-byte header: for 16 by 16 that is 1024 + 64 =
        // 1088.
        put32(dib, quint32(w * h * 4 + maskStride * h));
        for (int i = 0; i < 4; ++i)
            put32(dib, 0);
        // The bitmap is stored bottom row first, so the last line is written first.
        for (int y = h - 1; y >= 0; --y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                const char bgra[4] = {char(qBlue(line[x])), char(qGreen(line[x])), char(qRed(line[x])),
                                      char(qAlpha(line[x]))};
                dib.append(bgra, 4);
            }
        }
        // An all-zero mask hides nothing, which leaves transparency to the alpha channel.
        dib.append(QByteArray(maskStride * h, '\0'));
        // The field is a single byte, and the format writes 256 as 0.
        dir.append(char(w >= 256 ? 0 : w));
        dir.append(char(h >= 256 ? 0 : h));
        dir.append('\0');
        dir.append('\0');
        put16(dir, 1);
        put16(dir, 32);
        put32(dir, quint32(dib.size()));
        put32(dir, quint32(offset));
        // Moves on by the full size, header included: a 16 by 16 image takes 1128 bytes, so after
        // an image at 54 the next one begins at 1182.
        offset += dib.size();
        data += dib;
    }
    return dir + data;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write counts as a failure as well, so that a full disk does not pass for success.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

// Makes one picture from one table line: checks the size, collects the values, draws, and writes
// in the format that the output name asks for. The text in where names the table line in every
// error message.
void paintLine(const QStringList& w, const QString& sourceDir, const QString& outDir, const Values& globals,
               const QString& where) {
    if (w.size() < 3)
        fail(QStringLiteral("%1: expected <output> <width>x<height> <source>").arg(where));
    const QString output = w.at(0);
    const QStringList dims = w.at(1).split(QLatin1Char('x'));
    bool okW = false, okH = false;
    // value() gives an empty text for a missing part, which fails to convert, so "32" is caught by
    // the check below instead of reading past the list.
    const QSize size(dims.value(0).toInt(&okW), dims.value(1).toInt(&okH));
    // The count rejects "32x32x1", and isEmpty rejects a width or height of 0 or less.
    if (dims.size() != 2 || !okW || !okH || size.isEmpty())
        fail(QStringLiteral("%1: bad size %2").arg(where, w.at(1)));

    Values values;
    values.insert(QStringLiteral("w"), QString::number(size.width()));
    values.insert(QStringLiteral("h"), QString::number(size.height()));
    // Divided as a real number, so an odd size keeps its half: a width of 33 gives cx 16.5, and w1
    // is 32.
    values.insert(QStringLiteral("cx"), QString::number(size.width() / 2.0));
    values.insert(QStringLiteral("cy"), QString::number(size.height() / 2.0));
    for (int d = 1; d <= 3; ++d) {
        values.insert(QStringLiteral("w%1").arg(d), QString::number(size.width() - d));
        values.insert(QStringLiteral("h%1").arg(d), QString::number(size.height() - d));
    }
    for (int i = 3; i < w.size(); ++i) {
        // Only the first equals sign splits the word, so a value may contain more of them. A word
        // with no sign or with an empty key is refused.
        const int eq = w.at(i).indexOf(QLatin1Char('='));
        if (eq <= 0)
            fail(QStringLiteral("%1: expected key=value, got %2").arg(where, w.at(i)));
        // The command line's pairs are filled in here, in the values only. SVG text sees them
        // solely through a key of the line.
        QString value = substitute(w.at(i).mid(eq + 1), globals, where);
        if (value.endsWith(QLatin1String(".svg")))
            value = svgBody(sourceDir + QLatin1Char('/') + value);
        // Inserted after the built-in values, so a line may override w or cx for its own picture.
        values.insert(w.at(i).left(eq), value);
    }

    QImage image;
    QVector<QImage> iconSizes;
    if (w.at(2) == QLatin1String("qr")) {
        image = renderQr(values.value(QStringLiteral("text")), values.value(QStringLiteral("caption")), size,
                         where);
    } else {
        // Twice: an included glyph may name the line's values too.
        const QString svg = substitute(
            substitute(readText(sourceDir + QLatin1Char('/') + w.at(2)), values, where), values, where);
        image = renderSvg(svg, size, where);
        if (output.endsWith(QLatin1String(".ico"))) {
            const QStringList sizes =
                values.value(QStringLiteral("sizes")).split(QLatin1Char(','), Qt::SkipEmptyParts);
            // Each icon size is drawn anew from the SVG instead of being scaled from one image,
            // which keeps small sizes sharp. The placeholders were already filled with the line's
            // own size, so all of them share the same text.
            for (const QString& s : sizes)
                iconSizes << renderSvg(svg, QSize(s.toInt(), s.toInt()), where);
            // With no sizes given, the icon holds the one picture of the line's size.
            if (iconSizes.isEmpty())
                iconSizes << image;
        }
    }

    const QString path = outDir + QLatin1Char('/') + output;
    // Creates missing folders, so the table may name outputs in new subfolders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix == QLatin1String("png")) {
        if (!image.save(path, "PNG"))
            fail(QStringLiteral("cannot write %1").arg(path));
    } else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        // JPEG has no transparency, so the picture is laid on white first; otherwise clear areas
        // would not come out as background.
        QImage flat(size, QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, image);
        p.end();
        if (!flat.save(path, "JPEG", 92))
            fail(QStringLiteral("cannot write %1").arg(path));
    } else if (suffix == QLatin1String("ico")) {
        writeFile(path, icoFile(iconSizes));
    } else {
        fail(QStringLiteral("%1: unknown picture type %2").arg(where, suffix));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Must be set before the application object exists, as Qt picks its platform plugin while that
    // is built. With offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Stands in as the runtime folder where the environment names none, as may happen in a build.
    // It has to outlive the application object and is therefore declared first.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qInstallMessageHandler(messageHandler);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts too, so three arguments make a list of 4 and the name=value pairs
    // start at index 4.
    if (args.size() < 4)
        fail(QStringLiteral("usage: uipaint <table> <source dir> <output dir> [name=value ...]"));
    Values globals;
    for (int i = 4; i < args.size(); ++i) {
        const int eq = args.at(i).indexOf(QLatin1Char('='));
        if (eq <= 0)
            fail(QStringLiteral("expected name=value, got %1").arg(args.at(i)));
        globals.insert(args.at(i).left(eq), args.at(i).mid(eq + 1));
    }
    const QStringList lines = readText(args.at(1)).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also removes the carriage return of Windows line ends. Blank lines and those
        // starting with # are skipped but still counted, so reported line numbers match the table,
        // starting at 1.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        paintLine(words(line), args.at(2), args.at(3), globals,
                  QStringLiteral("%1:%2").arg(QFileInfo(args.at(1)).fileName()).arg(i + 1));
    }
    return 0;
}
