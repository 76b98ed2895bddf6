// An INI file held in memory as the models read it: sections and keys are
// found without regard to letter case, a new key goes to the end of its
// section, a new section to the end of the file, and an existing key keeps
// its place and its spelling. Unlike QSettings it neither reorders nor
// escapes anything.
//
// The file is 8-bit text; lines may end in CR LF or LF and are written with
// CR LF.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TIniFile
{
public:
    /// No sections.
    TIniFile() = default;
    /// Reads `fileName` when it exists; a missing file gives an empty one.
    /// Throws EPlovaError when an existing file cannot be read.
    explicit TIniFile(const QString &fileName);
    /// Reads the file's bytes as `SaveToFile` writes them.
    static TIniFile FromText(const QByteArray &text);

    bool SectionExists(const QString &section) const;
    /// Names of the section's keys in file order; empty for a missing section.
    QStringList ReadSection(const QString &section) const;
    /// `defaultValue` when the section or key is missing.
    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    /// `defaultValue` when the key is missing or its value is no integer.
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    /// Appends the section, without keys, when it is missing.
    void AddSection(const QString &section);

    /// All sections as the bytes of the file.
    QByteArray Text() const;
    /// Writes all sections to `fileName`, replacing it. Throws EPlovaError
    /// when it cannot.
    void SaveToFile(const QString &fileName) const;

private:
    struct TEntry
    {
        QString Key;
        QString Value;
    };
    struct TSection
    {
        QString Name;
        std::vector<TEntry> Entries;
    };

    /// Positions of the first match; -1 when none.
    int SectionIndex(const QString &section) const;
    static int EntryIndex(const TSection &section, const QString &key);
    /// The section, appended at the end when missing.
    TSection &ForceSection(const QString &section);
    void Parse(const QString &text);

    std::vector<TSection> FSections;
};
