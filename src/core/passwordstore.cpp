/*
 * Keeps the login password, scrambled through Crypt, in an INI file in the program folder under
 * one section and key. Typed and stored passwords are first brought to one comparable form
 * (trimmed, then passed through Text::upperAZ) before they are scrambled or compared. Every call
 * reads or writes the file afresh through IniFile. Its StorageError passes through to the caller,
 * except in writeInitial().
 */
#include "passwordstore.h"

#include "core/crypt.h"
#include "core/inifile.h"
#include "core/programfolder.h"
#include "core/storageerror.h"
#include "core/text.h"

#include <QFileInfo>

const QString PasswordStore::Section = QStringLiteral("Accesso");
const QString PasswordStore::Key = QStringLiteral("Valore");
const QString PasswordStore::InitialPassword = QStringLiteral("chiaveiniziale");

namespace {

// ProgramFolder::passwordStore is always given the folder with a trailing separator; either a
// slash or a backslash is accepted as one already present.
QString withSeparator(const QString& folder)
{
    return folder.endsWith(u'/') || folder.endsWith(u'\\') ? folder : folder + u'/';
}

// A stored value that Crypt cannot unscramble is a failure rather than a mismatch, so check() and
// password() throw instead of refusing.
QString unscrambled(const QString& storedValue)
{
    const std::optional<QString> text = Crypt::unscramble(storedValue);
    if (!text)
        throw StorageError(QStringLiteral("The stored password is not hexadecimal text"));
    return Text::trimmed(*text);
}

} // namespace

PasswordStore::PasswordStore(const QString& programFolder)
    : m_path(ProgramFolder::passwordStore(withSeparator(programFolder)))
{
}

// A missing file, section or key gives an empty value.
QString PasswordStore::storedValue() const { return IniFile(m_path).value(Section, Key); }

QString PasswordStore::password() const { return unscrambled(storedValue()); }

bool PasswordStore::check(const QString& typed) const { return matches(storedValue(), typed); }

bool PasswordStore::matches(const QString& storedValue, const QString& typed)
{
    // A blank password never opens, not even a store that holds none.
    const QString password = comparable(typed);
    return unscrambled(storedValue) == password && !password.isEmpty();
}

void PasswordStore::change(const QString& newPassword)
{
    // A password that fit() rejects is refused before the file is touched.
    if (fit(newPassword) != Fit::Ok)
        throw StorageError(QStringLiteral("The new password cannot be stored"));
    // IniFile::value() trims what it reads, so trimming here keeps the written text and the text
    // read back the same.
    IniFile(m_path).setValue(Section, Key, Text::trimmed(storedForm(newPassword)));
}

PasswordStore::Fit PasswordStore::fit(const QString& newPassword)
{
    const QString password = comparable(newPassword);
    // Length is measured after trimming and upper-casing, and each character must fit in one byte
    // (code 0xFF at most).
    if (password.size() > MaxLength)
        return Fit::TooLong;
    for (QChar c : password) {
        if (c.unicode() > 0xFF)
            return Fit::UnsupportedCharacter;
    }
    return Fit::Ok;
}

QString PasswordStore::comparable(const QString& typed) { return Text::upperAZ(Text::trimmed(typed)); }

QString PasswordStore::storedForm(const QString& password) { return Crypt::scramble(comparable(password)); }

bool PasswordStore::writeInitial(const QString& programFolder)
{
    // An existing path is left alone and gives true only when it is a regular file. Only a missing
    // store gets the initial password, and a failed write returns false instead of throwing.
    PasswordStore store(programFolder);
    if (QFileInfo::exists(store.path()))
        return QFileInfo(store.path()).isFile();
    try {
        IniFile(store.path()).setValue(Section, Key, storedForm(InitialPassword));
    } catch (const StorageError&) {
        return false;
    }
    return true;
}
