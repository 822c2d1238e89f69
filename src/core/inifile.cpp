/*
 * Reads and rewrites INI files line by line without reinterpreting them. parse() splits the bytes
 * into lines that remember their own line ends, plus a leading byte-order mark, and locate() finds
 * the section header and key line. value() and setValue() then act on the lines locate() found.
 * setValue() edits the parsed lines in place and joins them back, so untouched lines come out byte
 * for byte. Names are compared after Windows-1252 decoding, ignoring case, and each call rereads
 * the file from disk.
 */
#include "inifile.h"

#include "core/cp1252.h"
#include "core/safefile.h"
#include "core/storageerror.h"
#include "core/text.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <optional>

namespace {

// parse() strips this mark before splitting, and setValue() writes it back first, so no line ever
// contains it.
const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// Keeping each line's own end lets setValue() write back files that mix CR LF and LF without
// changing them.
struct Line {
    QByteArray content; // without its line end
    QByteArray end;     // "\r\n", "\n", or empty for a last line without one
};

// Decodes the stored bytes as Windows-1252 and compares them without regard to case, so a header
// "[ACCESSO]" matches the name "Accesso".
bool sameName(QByteArrayView stored, const QString& wanted)
{
    return Cp1252::decode(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

// The name of a section header line, or nothing for any other line.
std::optional<QByteArrayView> sectionName(QByteArrayView content)
{
    // Blanks around the header are ignored, and the name runs to the last ']' on the line, so
    // "[a]b]" names "a]b" and "[name] ; note" names "name".
    const QByteArrayView line = Text::trimmed(content);
    if (!line.startsWith('['))
        return std::nullopt;
    const qsizetype close = line.lastIndexOf(']');
    if (close < 0)
        return std::nullopt;
    return Text::trimmed(line.sliced(1, close - 1));
}

// The position of '=' on a key line; -1 for blank lines, comments and other text.
qsizetype equalsSign(QByteArrayView content)
{
    // A comment is a line whose first non-blank character is ';'. The index is taken in the
    // untrimmed content so callers can slice the original line with it, and a line without '='
    // also gives -1.
    const QByteArrayView line = Text::trimmed(content);
    if (line.isEmpty() || line.startsWith(';'))
        return -1;
    return content.indexOf('=');
}

// The file as parse() splits it: bom followed by every line's content and end rebuilds the
// original bytes exactly.
struct Contents {
    QByteArray bom;
    QList<Line> lines;
};

// Missing file: nothing. Existing file that cannot be read: a failure, never "empty",
// so a write never replaces a file it could not read.
std::optional<QByteArray> readFile(const QString& path)
{
    // A missing file is not an error: value() falls back to its default, and setValue() starts
    // from no lines.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StorageError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    // Checking error() after readAll() catches a read that failed partway, which would otherwise
    // pass as a shorter file.
    if (file.error() != QFileDevice::NoError)
        throw StorageError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return bytes;
}

Contents parse(QByteArray bytes)
{
    Contents c;
    if (bytes.startsWith(Utf8Bom)) {
        c.bom = Utf8Bom;
        bytes.remove(0, Utf8Bom.size());
    }
    qsizetype start = 0;
    // Splits on LF only, so a lone CR stays inside its line's content. Bytes after the last LF
    // become a final line with an empty end, and a file that ends in LF gets no empty trailing
    // line.
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        if (lf < 0) {
            c.lines.append({bytes.mid(start), {}});
            break;
        }
        // The lf > start guard keeps a file that begins with LF from reading index -1. For
        // example, "a\r\n" gives content "a" and end "\r\n".
        const bool crlf = lf > start && bytes[lf - 1] == '\r';
        const qsizetype contentEnd = crlf ? lf - 1 : lf;
        c.lines.append(
            {bytes.mid(start, contentEnd - start), crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n")});
        start = lf + 1;
    }
    return c;
}

struct Location {
    int section = -1;      // header line of the first section of that name
    int key = -1;          // first line of the key inside it
    int afterSection = -1; // where a new key of the section goes: after its last non-blank line
};

// Scans once from the top, and only the first section with a matching name counts. The scan stops
// at the next header or at the first matching key, and afterSection moves past every non-blank
// line, comments included. Example: lines "[S]", "a=1", "", "[T]" searched for key b give section
// 0, key -1 and afterSection 2.
Location locate(const QList<Line>& lines, const QString& section, const QString& key)
{
    Location at;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArrayView content = lines[i].content;
        if (const auto name = sectionName(content)) {
            if (at.section >= 0)
                break; // the section ended without the key
            if (sameName(*name, section)) {
                at.section = i;
                at.afterSection = i + 1;
            }
            continue;
        }
        if (at.section < 0)
            continue;
        if (!Text::trimmed(content).isEmpty())
            at.afterSection = i + 1;
        const qsizetype eq = equalsSign(content);
        // The key is the trimmed text before the first '=', so any later '=' belongs to the value.
        if (eq >= 0 && sameName(Text::trimmed(content.first(eq)), key)) {
            at.key = i;
            break;
        }
    }
    return at;
}

// Refuses text that Windows-1252 cannot hold exactly, and text whose CR or LF would break the one
// line it must stay on.
QByteArray encodeName(const QString& text, const char* what)
{
    bool lossless = false;
    const QByteArray bytes = Cp1252::encode(text, &lossless);
    if (!lossless || bytes.contains('\n') || bytes.contains('\r'))
        throw StorageError(
            QStringLiteral("The %1 cannot be written as one line of Windows-1252 text").arg(QLatin1String(what)));
    return bytes;
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

// Returns the trimmed text after the first '=' of the first matching key line, decoded as
// Windows-1252; when a key appears twice, the first value wins.
QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue) const
{
    const std::optional<QByteArray> bytes = readFile(m_path);
    if (!bytes)
        return defaultValue;
    const Contents contents = parse(*bytes);
    const Location at = locate(contents.lines, section, key);
    if (at.key < 0)
        return defaultValue;
    const QByteArrayView line = contents.lines[at.key].content;
    return Cp1252::decode(Text::trimmed(line.sliced(line.indexOf('=') + 1)));
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const QByteArray sectionBytes = encodeName(section, "section name");
    const QByteArray keyBytes = encodeName(key, "key name");
    const QByteArray valueBytes = encodeName(value, "value");
    // An empty or all-blank name, a ']' in the section name, an '=' in the key, or a key that
    // starts with ';' or '[' after its blanks is refused before the file is read.
    if (Text::trimmed(sectionBytes).isEmpty() || sectionBytes.contains(']') || Text::trimmed(keyBytes).isEmpty() ||
        keyBytes.contains('=') || Text::trimmed(keyBytes).startsWith(';') || Text::trimmed(keyBytes).startsWith('['))
        throw StorageError(QStringLiteral("Unusable section or key name"));

    const std::optional<QByteArray> bytes = readFile(m_path);
    // A missing file starts as no lines and no mark. An unreadable file has already thrown in
    // readFile(), so it is never overwritten.
    Contents contents = bytes ? parse(*bytes) : Contents{};
    QList<Line>& lines = contents.lines;

    // New lines follow the file's own line ends; a new file gets the Windows ones.
    QByteArray eol = QByteArrayLiteral("\r\n");
    // The first line that has an end decides; a file whose only line has no end also gets CR LF.
    for (const Line& line : lines) {
        if (!line.end.isEmpty()) {
            eol = line.end;
            break;
        }
    }

    const Location at = locate(lines, section, key);
    // The stored key keeps its own spelling and case, but the blanks around it and the old value
    // are dropped: " Key = old" becomes "Key=new".
    if (at.key >= 0) {
        Line& line = lines[at.key];
        const QByteArrayView storedKey = Text::trimmed(QByteArrayView(line.content).first(line.content.indexOf('=')));
        line.content = storedKey.toByteArray() + '=' + valueBytes;
    } else if (at.section >= 0) {
        // afterSection is at least one past the header, so this line exists. If it is the file's
        // last line without an end, it gets one first, so the new key starts a line of its own.
        if (lines[at.afterSection - 1].end.isEmpty())
            lines[at.afterSection - 1].end = eol;
        lines.insert(at.afterSection, {keyBytes + '=' + valueBytes, eol});
    } else {
        // A new section goes at the end of the file, after one blank line unless the file already
        // ends with a blank line.
        if (!lines.isEmpty()) {
            if (lines.last().end.isEmpty())
                lines.last().end = eol;
            if (!Text::trimmed(lines.last().content).isEmpty())
                lines.append({{}, eol});
        }
        lines.append({'[' + sectionBytes + ']', eol});
        lines.append({keyBytes + '=' + valueBytes, eol});
    }

    QByteArray out = contents.bom;
    for (const Line& line : lines)
        out += line.content + line.end;

    // SafeFile::write reports failure as a result value, which is turned into a StorageError like
    // the read failures.
    if (const SafeFile::Result written = SafeFile::write(m_path, out); !written)
        throw StorageError(written.error);
}
