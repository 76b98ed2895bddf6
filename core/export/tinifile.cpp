/*
 * Keeps an INI file as a vector of sections, each with a vector of entries, and searches both from
 * the front, which preserves file order and lets the first match win. Parse fills them from text,
 * the Write methods change or append entries, and Text turns them back into bytes for SaveToFile.
 * Changes stay in memory until SaveToFile is called.
 */
#include "tinifile.h"

#include <util/eplovaerror.h>

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

TIniFile::TIniFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EPlovaError(QStringLiteral("Cannot read file %1: %2").arg(fileName, file.errorString()));
    // Latin-1 turns each byte into one character and Text turns it back, so 8-bit characters in
    // names and values need no known code page.
    Parse(QString::fromLatin1(file.readAll()));
}

TIniFile TIniFile::FromText(const QByteArray &text)
{
    TIniFile ini;
    ini.Parse(QString::fromLatin1(text));
    return ini;
}

// Lines outside a section, comments and lines without "=" carry nothing.
// A section or key that occurs twice counts once: where it first occurs.
void TIniFile::Parse(const QString &text)
{
    // Points into FSections, which may move when it grows. Within the loop only ForceSection adds
    // a section, and its result replaces the pointer at once.
    TSection *current = nullptr;
    for (const QString &rawLine : text.split(QLatin1Char('\n'))) {
        // Trimming also removes the CR that splitting at LF leaves behind.
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A heading seen before leads back to its first section, so later keys are added
            // there. "[ Main ]" gives the name "Main".
            current = &ForceSection(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        // Only the first "=" separates: "a=b=c" is key "a" with value "b=c".
        const int separator = line.indexOf(QLatin1Char('='));
        if (!current || separator < 0)
            continue;
        const QString key = line.left(separator).trimmed();
        if (EntryIndex(*current, key) < 0)
            current->Entries.push_back(TEntry{key, line.mid(separator + 1).trimmed()});
    }
}

int TIniFile::SectionIndex(const QString &section) const
{
    for (std::size_t i = 0; i < FSections.size(); ++i) {
        if (SameName(FSections[i].Name, section))
            return int(i);
    }
    return -1;
}

int TIniFile::EntryIndex(const TSection &section, const QString &key)
{
    for (std::size_t i = 0; i < section.Entries.size(); ++i) {
        if (SameName(section.Entries[i].Key, key))
            return int(i);
    }
    return -1;
}

// The reference holds only until another section is appended, since the vector may then
// reallocate.
TIniFile::TSection &TIniFile::ForceSection(const QString &section)
{
    const int index = SectionIndex(section);
    if (index >= 0)
        return FSections[index];
    FSections.push_back(TSection{section, {}});
    return FSections.back();
}

bool TIniFile::SectionExists(const QString &section) const
{
    return SectionIndex(section) >= 0;
}

QStringList TIniFile::ReadSection(const QString &section) const
{
    QStringList keys;
    const int index = SectionIndex(section);
    if (index >= 0) {
        for (const TEntry &entry : FSections[index].Entries)
            keys << entry.Key;
    }
    return keys;
}

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const int index = SectionIndex(section);
    if (index < 0)
        return defaultValue;
    const TSection &found = FSections[index];
    const int entry = EntryIndex(found, key);
    // A key that is present with nothing after "=" answers an empty string, not the default.
    return entry < 0 ? defaultValue : found.Entries[entry].Value;
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
    // A missing key reads as an empty string, which fails the conversion like any text that is no
    // number, so one test covers both.
    const int value = QLocale::c().toInt(ReadString(section, key, QString()), &ok);
    return ok ? value : defaultValue;
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    TSection &target = ForceSection(section);
    const int entry = EntryIndex(target, key);
    if (entry >= 0)
        target.Entries[entry].Value = value;
    else
        target.Entries.push_back(TEntry{key, value});
}

void TIniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::AddSection(const QString &section)
{
    ForceSection(section);
}

QByteArray TIniFile::Text() const
{
    // Only sections and entries are held, so comments and blank lines of a parsed file do not
    // appear in the output.
    QByteArray text;
    for (const TSection &section : FSections) {
        text += '[' + section.Name.toLatin1() + "]\r\n";
        for (const TEntry &entry : section.Entries)
            text += entry.Key.toLatin1() + '=' + entry.Value.toLatin1() + "\r\n";
    }
    return text;
}

void TIniFile::SaveToFile(const QString &fileName) const
{
    const QByteArray text = Text();
    QFile file(fileName);
    // The file is opened without text mode, so the CR LF from Text is written unchanged on every
    // platform. Written bytes may wait in a buffer; flush brings out an error such as a full disk
    // while it can still be reported.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()
        || !file.flush())
        throw EPlovaError(QStringLiteral("Cannot write file %1: %2").arg(fileName, file.errorString()));
}
