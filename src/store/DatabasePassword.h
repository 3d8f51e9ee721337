#pragma once
#include <QString>

// The database password is kept as a salted hash (libsodium crypto_pwhash_str,
// Argon2id); only a file written by an older program holds it in clear, and
// loading replaces such a row by its hash.

// Trailing white space never counts in a password: it is dropped when a
// password is set, changed or typed. Leading blanks count.
QString StripTrailingWhiteSpace(const QString& text);
// The salted hash of a password (trailing blanks dropped); empty when the
// hashing fails.
QString HashDatabasePassword(const QString& password);
// Whether the entry (trailing blanks dropped) is the password of the hash.
bool VerifyDatabasePassword(const QString& hash, const QString& entry);
// Whether a stored value is a hash this program wrote (else: a clear-text row).
bool IsDatabasePasswordHash(const QString& stored);

// How much work a new hash costs. The program always hashes at the
// interactive cost; test binaries switch to the least cost libsodium allows,
// so the many passwords they set stay cheap. Verifying reads the cost from the
// stored hash, so hashes of either cost verify.
enum class PasswordHashCost { Interactive, LeastForTests };
void SetPasswordHashCostForTests(PasswordHashCost cost);
