#pragma once

#include <QString>

// The one password of the installation, kept scrambled as hexadecimal text under
// [Accesso] Valore in the program folder's password store. Passwords are compared and
// stored trimmed, with the letters a to z in capitals (no other letter changes case).
// The store is read at every check and written only by a change; nothing is cached.
// Failures throw StorageError.
class PasswordStore {
public:
    static const QString Section;
    static const QString Key;
    static const QString InitialPassword;

    // What the store can hold: the scrambling keeps one byte per character and counts
    // characters in eight bits.
    enum class Fit { Ok, TooLong, UnsupportedCharacter };
    static constexpr int MaxLength = 255;

    explicit PasswordStore(const QString& programFolder);

    const QString& path() const { return m_path; }

    // The value as written in the store; empty when the file, section or key is missing.
    QString storedValue() const;
    // The password the store holds, unscrambled and trimmed.
    QString password() const;
    // True when `typed` is the stored password once trimmed and upper-cased.
    bool check(const QString& typed) const;
    // Stores `newPassword` (trimmed and upper-cased); refused unless it fits.
    void change(const QString& newPassword);

    // Whether `newPassword` survives being stored, once trimmed and upper-cased.
    static Fit fit(const QString& newPassword);
    // `typed` trimmed, with a to z in capitals: the form every comparison uses.
    static QString comparable(const QString& typed);
    // The hexadecimal text a password is stored as.
    static QString storedForm(const QString& password);
    // True when `typed`, not blank, matches the password kept as `storedValue`; throws when the value
    // is not hexadecimal.
    static bool matches(const QString& storedValue, const QString& typed);

    // Puts the initial password in a new installation's store; an existing store is left
    // alone. True when the store exists afterwards.
    static bool writeInitial(const QString& programFolder);

private:
    QString m_path;
};
