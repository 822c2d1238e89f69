#include "synthetic.h"

#include "core/archivefile.h"
#include "core/programfolder.h"
#include "core/storageerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

// splitmix64: small, fast, and every (seed, index) pair starts its own stream.
class Random {
public:
    Random(quint32 seed, quint64 index, quint64 salt = 0)
        : m_state((quint64(seed) << 32) ^ (index * 0x9E3779B97F4A7C15ull) ^ (salt * 0xD1B54A32D192ED03ull))
    {
    }

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % quint64(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int oneIn) { return below(oneIn) == 0; }
    template <typename List> const auto& pick(const List& list) { return list[below(int(std::size(list)))]; }

private:
    quint64 m_state;
};

// Item kinds with the category they belong to and a typical size range (cm).
struct Kind {
    const char16_t* name;
    const char16_t* category;
    int widthMin, widthMax, depthMin, depthMax, heightMin, heightMax;
    int priceMin, priceMax;
};

constexpr Kind kinds[] = {
    {u"Divano angolare", u"Soggiorni", 240, 340, 90, 180, 80, 95, 900, 4200},
    {u"Divano 3 posti", u"Soggiorni", 190, 240, 85, 105, 80, 95, 600, 2900},
    {u"Poltrona relax", u"Soggiorni", 70, 95, 80, 100, 95, 110, 300, 1800},
    {u"Mobile TV", u"Soggiorni", 160, 280, 40, 55, 40, 60, 250, 1400},
    {u"Madia", u"Zona pranzo", 160, 240, 45, 55, 75, 95, 400, 2100},
    {u"Tavolo allungabile", u"Zona pranzo", 140, 200, 80, 100, 75, 77, 350, 2600},
    {u"Sedia imbottita", u"Zona pranzo", 42, 50, 50, 58, 80, 98, 80, 420},
    {u"Letto matrimoniale", u"Camere da letto", 170, 190, 205, 220, 90, 120, 500, 3200},
    {u"Armadio scorrevole", u"Camere da letto", 200, 360, 62, 68, 230, 260, 900, 4800},
    {u"Comodino", u"Camere da letto", 45, 60, 38, 45, 40, 55, 90, 450},
    {u"Com\u00f2", u"Camere da letto", 100, 140, 48, 55, 75, 90, 300, 1300},
    {u"Letto a castello", u"Camerette", 95, 105, 200, 210, 150, 170, 450, 1500},
    {u"Scrivania", u"Camerette", 100, 160, 55, 70, 74, 76, 150, 900},
    {u"Cucina componibile", u"Cucine", 270, 420, 60, 65, 215, 240, 3500, 14000},
    {u"Isola cucina", u"Cucine", 180, 260, 90, 120, 90, 92, 1800, 6500},
    {u"Mobile bagno sospeso", u"Bagni", 80, 140, 46, 51, 50, 60, 400, 1900},
    {u"Libreria a giorno", u"Complementi", 90, 200, 30, 40, 180, 220, 250, 1600},
    {u"Specchiera", u"Ingressi", 60, 100, 3, 5, 90, 180, 90, 600},
    {u"Scarpiera", u"Ingressi", 60, 120, 25, 35, 90, 130, 120, 700},
    {u"Lampada da terra", u"Complementi", 30, 45, 30, 45, 160, 190, 90, 780},
};

constexpr const char16_t* models[] = {
    u"Miami",  u"Venezia",  u"Portofino", u"Brera",   u"Capri",      u"Siena",   u"Aurora",
    u"Amalfi", u"Riviera",  u"Toscana",   u"Vega",    u"Luna",       u"Oslo",    u"Ravello",
    u"Garda",  u"Sorrento", u"Lipari",    u"Cortina", u"Trastevere", u"Orvieto", u"Aosta",
};

constexpr const char16_t* producers[] = {
    u"Mobilificio Rossi", u"Arredamenti Bianchi S.r.l.", u"Fratelli Conti",       u"Salotti Marchetti",
    u"Legnoarte Brianza", u"Casa Serena Design",         u"Falegnameria Moretti", u"Imbottiti Ferri",
    u"Officina Gallo",    u"Forme e Tessuti S.p.A.",     u"Cucine Donati",        u"Bagno Idea",
};

constexpr const char16_t* materials[] = {
    u"Rovere naturale",    u"Noce canaletto",  u"Frassino sbiancato",  u"Laccato bianco opaco",
    u"Acciaio verniciato", u"Vetro temperato", u"Tessuto sfoderabile", u"Pelle pieno fiore",
    u"Marmo di Carrara",   u"Ecopelle",        u"Olmo spazzolato",     u"Laccato grigio lucido",
};

constexpr const char16_t* versions[] = {
    u"Tessuto, ecopelle o pelle", u"Disponibile in 12 colori",
    u"Laccato opaco o lucido",    u"Finiture rovere, noce e bianco",
    u"Con o senza contenitore",   u"Piedini in metallo o in legno",
    u"Misure su richiesta",       u"Versione con anta a specchio",
};

constexpr const char16_t* deliveries[] = {
    u"Pronta consegna", u"30 giorni lavorativi", u"4-6 settimane", u"60 giorni", u"8 settimane",
};

constexpr const char16_t* services[] = {
    u"Trasporto e montaggio inclusi",        u"Consegna al piano inclusa",
    u"Ritiro dell'usato gratuito",           u"Montaggio a cura del cliente",
    u"Trasporto incluso, montaggio escluso",
};

constexpr const char16_t* costs[] = {
    u"Nessuna",
    u"Trasporto \u20ac 90,00 fuori citt\u00e0",
    u"Montaggio \u20ac 150,00",
    u"Consegna al piano \u20ac 40,00 oltre il terzo",
    u"Smaltimento imballi \u20ac 25,00",
};

constexpr const char16_t* notes[] = {
    u"Ottimo rapporto qualit\u00e0-prezzo",
    u"Pezzo da esposizione, scontato perch\u00e9 rinnoviamo il negozio",
    u"S\u00ec, disponibile anche su misura",
    u"Consegna gratuita in citt\u00e0",
    u"Chiedere disponibilit\u00e0 dei colori al produttore",
    u"Garanzia 5 anni sulla struttura",
    u"",
};

constexpr const char16_t* attachmentKinds[] = {u"Scheda tecnica", u"Listino prezzi", u"Istruzioni di montaggio"};

QString s(const char16_t* text) { return QString::fromUtf16(text); }

QString priceText(int euros, int cents)
{
    return QStringLiteral("%1,%2").arg(euros).arg(cents, 2, 10, QLatin1Char('0'));
}

// "1.290,00" as people write prices on a page.
QString groupedPrice(int euros, int cents)
{
    QString whole = QString::number(euros);
    for (int at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, u'.');
    return whole + u',' + QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
}

QString fileStem(const QString& name)
{
    QString stem = name.toLower();
    stem.replace(u' ', u'_');
    stem.replace(u'\u00f2', u'o');
    return stem;
}

QString normalised(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

QTemporaryDir& workspace()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/velmora-bench-XXXXXX"));
    if (!dir.isValid())
        throw StorageError(QStringLiteral("cannot create a temporary folder: ") + dir.errorString());
    return dir;
}

} // namespace

namespace Synthetic {

TSchedaArredo card(int index, quint32 seed)
{
    Random r(seed, quint64(index), 1);
    const Kind& kind = r.pick(kinds);
    const QString model = s(r.pick(models));
    // Two different materials.
    const int materialCount = int(std::size(materials));
    const int first = r.below(materialCount);
    const QString material = s(materials[first]);
    const QString secondMaterial = s(materials[(first + r.between(1, materialCount - 1)) % materialCount]);
    const int elements = r.between(1, 6);

    TSchedaArredo c;
    c[TSchedaArredo::Nome] = s(kind.name) + u' ' + model;
    c[TSchedaArredo::Categoria] = s(kind.category);
    c[TSchedaArredo::Produttore] = s(r.pick(producers));
    c[TSchedaArredo::Composizione] = QStringLiteral("%1 %2 in %3, %4 %5, serie %6/%7")
                                         .arg(s(kind.name), model, material.toLower())
                                         .arg(elements)
                                         .arg(elements == 1 ? QStringLiteral("elemento") : QStringLiteral("elementi"))
                                         .arg(r.between(2018, 2024))
                                         .arg(index + 1);
    c[TSchedaArredo::Versioni] = s(r.pick(versions));
    c[TSchedaArredo::Materiali] = material + QStringLiteral(", ") + secondMaterial;
    c[TSchedaArredo::Misure] = QStringLiteral("L %1 x P %2 x H %3 cm")
                                   .arg(r.between(kind.widthMin, kind.widthMax))
                                   .arg(r.between(kind.depthMin, kind.depthMax))
                                   .arg(r.between(kind.heightMin, kind.heightMax));
    c[TSchedaArredo::Tempi] = s(r.pick(deliveries));
    c[TSchedaArredo::Servizi] = s(r.pick(services));
    c[TSchedaArredo::Spese] = s(r.pick(costs));
    c[TSchedaArredo::Note] = s(r.pick(notes));
    c[TSchedaArredo::Prezzo] = priceText(r.between(kind.priceMin, kind.priceMax), r.chance(3) ? 50 : 0);
    c[TSchedaArredo::Offerta] = r.chance(6) ? TSchedaArredo::OnOffer : TSchedaArredo::NotOnOffer;
    if (r.chance(10)) {
        const int attachments = r.between(1, 3);
        for (int a = 0; a < attachments; ++a) {
            const QString what = s(r.pick(attachmentKinds));
            c.fields[TSchedaArredo::File01 + a] =
                QStringLiteral("%1_%2_%3.pdf").arg(fileStem(what), fileStem(model)).arg(index + 1);
            c.fields[TSchedaArredo::Desc01 + a] = what + QStringLiteral(" ") + c[TSchedaArredo::Nome];
        }
    }
    return c;
}

QByteArray archiveBytes(int count, quint32 seed)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(count) * TSchedaArredo::Size);
    for (int i = 0; i < count; ++i)
        bytes.append(card(i, seed).encode());
    return bytes;
}

QString writeArchive(const QString& folder, int count, quint32 seed)
{
    const QString dir = normalised(folder);
    if (!QDir().mkpath(dir))
        throw StorageError(QStringLiteral("cannot create ") + dir);
    const QString path = dir + ArchiveFile::FileName;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw StorageError(QStringLiteral("cannot write ") + path + QStringLiteral(": ") + file.errorString());

    // Blocks of a few megabytes: one file, written front to back, without holding the
    // whole archive in memory.
    constexpr int cardsPerBlock = 1024;
    QByteArray block;
    block.reserve(qsizetype(cardsPerBlock) * TSchedaArredo::Size);
    for (int first = 0; first < count; first += cardsPerBlock) {
        block.clear();
        const int last = std::min(count, first + cardsPerBlock);
        for (int i = first; i < last; ++i)
            block.append(card(i, seed).encode());
        if (file.write(block) != block.size())
            throw StorageError(QStringLiteral("cannot write ") + path + QStringLiteral(": ") + file.errorString());
    }
    return path;
}

QString sharedArchiveFolder(int count)
{
    static QMap<int, QString> written;
    auto found = written.constFind(count);
    if (found != written.constEnd())
        return *found;
    const QString folder = scratchFolder(QStringLiteral("archive-%1").arg(count));
    writeArchive(folder, count, DefaultSeed);
    written.insert(count, folder);
    return folder;
}

void readSharedArchive(benchmark::State& state, int cards)
{
    const QString path = sharedArchiveFolder(cards) + ArchiveFile::FileName;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open the archive");
            break;
        }
        QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
}

QString scratchFolder(const QString& name)
{
    const QString folder = workspace().path() + u'/' + name + u'/';
    if (!QDir(folder).removeRecursively() || !QDir().mkpath(folder))
        throw StorageError(QStringLiteral("cannot create ") + folder);
    return folder;
}

TPaginaCatalogo page(int index, quint32 seed)
{
    TPaginaCatalogo p;
    for (int slot = 0; slot < TPaginaCatalogo::SlotCount; ++slot) {
        Random r(seed, quint64(index) * TPaginaCatalogo::SlotCount + quint64(slot), 2);
        const Kind& kind = r.pick(kinds);
        const QString model = s(r.pick(models));
        TRiquadro& q = p.riquadri[slot];
        q[TRiquadro::Codice] = QStringLiteral("Art. %1-%2")
                                   .arg(model.left(3).toUpper())
                                   .arg(index * 8 + slot + 1, 4, 10, QLatin1Char('0'));
        q[TRiquadro::Nome] = s(kind.name) + u' ' + model;
        q[TRiquadro::UM] = s(r.pick(materials)) + QStringLiteral(", ") + s(r.pick(versions)).toLower();
        q[TRiquadro::Caratteristiche] = QStringLiteral("L %1 x P %2 x H %3 cm - %4")
                                            .arg(r.between(kind.widthMin, kind.widthMax))
                                            .arg(r.between(kind.depthMin, kind.depthMax))
                                            .arg(r.between(kind.heightMin, kind.heightMax))
                                            .arg(s(r.pick(services)));
        q[TRiquadro::Prezzo] = QStringLiteral("\u20ac ") + groupedPrice(r.between(kind.priceMin, kind.priceMax), 0);
    }
    return p;
}

QString writeCatalogue(const QString& path, int pages, quint32 seed)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw StorageError(QStringLiteral("cannot write ") + path + QStringLiteral(": ") + file.errorString());
    QByteArray bytes;
    bytes.reserve(qsizetype(pages) * TPaginaCatalogo::Size);
    for (int i = 0; i < pages; ++i)
        bytes.append(page(i, seed).encode());
    if (file.write(bytes) != bytes.size())
        throw StorageError(QStringLiteral("cannot write ") + path + QStringLiteral(": ") + file.errorString());
    return path;
}

QImage photo(QSize size, quint32 seed)
{
    Random r(seed, quint64(size.width()) << 20 | quint64(size.height()), 3);
    QImage image(size, QImage::Format_RGB32);
    const qreal w = size.width();
    const qreal h = size.height();
    const auto hue = [&](int base) {
        return QColor::fromHsv((base + r.between(0, 40)) % 360, r.between(40, 140), r.between(150, 235));
    };

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Wall with soft light from the window side.
    QLinearGradient wall(0, 0, w, 0);
    wall.setColorAt(0, hue(30).lighter(115));
    wall.setColorAt(1, hue(30).darker(110));
    p.fillRect(QRectF(0, 0, w, h * 0.68), wall);

    // Wooden floor: planks with a little grain.
    const QColor wood = QColor::fromHsv(28, r.between(90, 150), r.between(120, 190));
    p.fillRect(QRectF(0, h * 0.68, w, h * 0.32), wood);
    p.setPen(QPen(wood.darker(125), std::max(1.0, h / 600)));
    for (qreal y = h * 0.68; y < h; y += h / 24)
        p.drawLine(QPointF(0, y), QPointF(w, y));
    for (int i = 0; i < 60; ++i) {
        const qreal y = h * 0.68 + r.below(1000) * h * 0.32 / 1000;
        const qreal x = r.below(1000) * w / 1000;
        p.drawLine(QPointF(x, y), QPointF(x + w * 0.08, y + h * 0.002));
    }
    p.setPen(Qt::NoPen);

    // Window with its frame.
    const QRectF window(w * (0.06 + r.below(10) / 100.0), h * 0.1, w * 0.22, h * 0.38);
    p.setBrush(QColor(0x1F, 0x4E, 0x79));
    p.drawRoundedRect(window.adjusted(-w * 0.01, -w * 0.01, w * 0.01, w * 0.01), w * 0.005, w * 0.005);
    QLinearGradient sky(window.topLeft(), window.bottomLeft());
    sky.setColorAt(0, QColor(0xAF, 0xD4, 0xF0));
    sky.setColorAt(1, QColor(0xF0, 0xF8, 0xFF));
    p.fillRect(window, sky);
    p.fillRect(QRectF(window.center().x() - w * 0.004, window.top(), w * 0.008, window.height()),
               QColor(0x1F, 0x4E, 0x79));

    // The piece of furniture: a sofa or a table.
    const QColor fabric = hue(r.below(360));
    const QRectF base(w * 0.38, h * 0.48, w * 0.5, h * 0.2);
    if (r.chance(2)) {
        p.setBrush(fabric.darker(115));
        p.drawRoundedRect(QRectF(base.left(), base.top() - h * 0.14, base.width(), h * 0.2), w * 0.02, w * 0.02);
        p.setBrush(fabric);
        p.drawRoundedRect(base, w * 0.02, w * 0.02);
        p.drawRoundedRect(QRectF(base.left() - w * 0.03, base.top() - h * 0.06, w * 0.06, base.height() + h * 0.06),
                          w * 0.02, w * 0.02);
        p.drawRoundedRect(QRectF(base.right() - w * 0.03, base.top() - h * 0.06, w * 0.06, base.height() + h * 0.06),
                          w * 0.02, w * 0.02);
        p.setBrush(fabric.lighter(120));
        for (int c = 0; c < 3; ++c)
            p.drawRoundedRect(QRectF(base.left() + w * 0.04 + c * w * 0.14, base.top() - h * 0.1, w * 0.12, h * 0.11),
                              w * 0.015, w * 0.015);
    } else {
        p.setBrush(wood.darker(140));
        p.drawRoundedRect(QRectF(base.left(), base.top(), base.width(), h * 0.03), w * 0.005, w * 0.005);
        p.drawRect(QRectF(base.left() + w * 0.03, base.top(), w * 0.02, base.height()));
        p.drawRect(QRectF(base.right() - w * 0.05, base.top(), w * 0.02, base.height()));
    }
    p.setBrush(QColor(0x33, 0x33, 0x33, 60));
    p.drawEllipse(QRectF(base.left(), base.bottom() - h * 0.015, base.width(), h * 0.03));

    // Floor lamp.
    const qreal lampX = w * 0.92;
    p.setBrush(QColor(0x44, 0x44, 0x44));
    p.drawRect(QRectF(lampX - w * 0.003, h * 0.25, w * 0.006, h * 0.45));
    p.drawEllipse(QRectF(lampX - w * 0.025, h * 0.69, w * 0.05, h * 0.015));
    p.setBrush(QColor(0xE0, 0xA5, 0x26));
    QPainterPath shade;
    shade.moveTo(lampX - w * 0.02, h * 0.17);
    shade.lineTo(lampX + w * 0.02, h * 0.17);
    shade.lineTo(lampX + w * 0.035, h * 0.26);
    shade.lineTo(lampX - w * 0.035, h * 0.26);
    shade.closeSubpath();
    p.drawPath(shade);
    p.end();

    // Sensor grain: a camera picture never has flat areas, and JPEG size and decoding
    // time depend on it.
    quint64 noise = r.next() | 1;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 7;
            noise ^= noise << 17;
            const int d = int(noise & 15) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                           std::clamp(qBlue(c) + d, 0, 255));
        }
    }
    return image;
}

bool writeJpeg(const QString& path, QSize size, quint32 seed, int quality)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "jpg");
    writer.setQuality(quality);
    return writer.write(photo(size, seed));
}

bool writeCardPhotos(const QString& folder, int first, int last, QSize size, quint32 seed)
{
    const QString dir = normalised(folder);
    for (int n = first; n <= last; ++n) {
        if (!writeJpeg(ProgramFolder::cardPhoto(dir, n), size, seed + quint32(n)))
            return false;
    }
    return true;
}

bool writeSlotPhotos(const QString& folder, const QString& catalogueName, int first, int last, quint32 seed)
{
    const QString dir = normalised(folder);
    for (int n = first; n <= last; ++n) {
        for (int slot = 0; slot < TPaginaCatalogo::SlotCount; ++slot) {
            const quint32 picture = seed + quint32(n * TPaginaCatalogo::SlotCount + slot);
            if (!writeJpeg(ProgramFolder::slotPhoto(dir, catalogueName, slot, n), SlotPhoto, picture))
                return false;
        }
    }
    return true;
}

} // namespace Synthetic
