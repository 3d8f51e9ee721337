// The database password: the hash functions and the member tree's
// load, request, change and setting steps without their dialogs.
#include "store/DatabasePassword.h"

#include <sodium.h>

#include "platform/MessageService.h"
#include "platform/OnDemandLibrary.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"

namespace {

PasswordHashCost hashCost = PasswordHashCost::Interactive;

// libsodium is loaded when a password is first hashed or checked, not at
// every start: most files have no password.
struct SodiumLibrary {
  decltype(&sodium_init) init = nullptr;
  decltype(&crypto_pwhash_str) hash = nullptr;
  decltype(&crypto_pwhash_str_verify) verify = nullptr;
};

// Null when the library cannot be loaded or set up: then no password is
// hashed and none matches.
const SodiumLibrary* Sodium() {
  static const SodiumLibrary* const ready = []() -> const SodiumLibrary* {
    static const OnDemandLibrary library("libsodium.so.23");
    static SodiumLibrary bound;
    if (!library.Bind("sodium_init", bound.init) || !library.Bind("crypto_pwhash_str", bound.hash) ||
        !library.Bind("crypto_pwhash_str_verify", bound.verify) || bound.init() < 0)
      return nullptr;
    return &bound;
  }();
  return ready;
}

// Replaces the stored password by one hash row, creating the table an older
// file may lack; part of the caller's unit tx.
bool WritePasswordRow(CTransaction& tx, const QString& hash) {
  return tx.Exec(" create table if not exists password ( password varchar(200) ) ") &&
         tx.Exec("delete from password") &&
         tx.Exec("insert into password (password) values(?)", {hash});
}

// One unit that writes the password row; whether it committed.
bool StorePasswordRow(CQXDataBase& db, const QString& hash) {
  CTransaction tx(db);
  return WritePasswordRow(tx, hash) && tx.Commit();
}

}  // namespace

QString StripTrailingWhiteSpace(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  return text.left(end);
}

QString HashDatabasePassword(const QString& password) {
  const SodiumLibrary* sodium = Sodium();
  if (!sodium) return {};
  const QByteArray utf8 = StripTrailingWhiteSpace(password).toUtf8();
  const bool least = hashCost == PasswordHashCost::LeastForTests;
  char hash[crypto_pwhash_STRBYTES];
  if (sodium->hash(hash, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                        least ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        least ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return {};
  return QString::fromLatin1(hash);
}

void SetPasswordHashCostForTests(PasswordHashCost cost) { hashCost = cost; }

bool VerifyDatabasePassword(const QString& hash, const QString& entry) {
  const SodiumLibrary* sodium = Sodium();
  if (!sodium || hash.isEmpty()) return false;
  const QByteArray stored = hash.toLatin1();
  const QByteArray utf8 = StripTrailingWhiteSpace(entry).toUtf8();
  return sodium->verify(stored.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size())) == 0;
}

bool IsDatabasePasswordHash(const QString& stored) {
  return stored.startsWith(QStringLiteral("$argon2"));
}

void CTreeListData::LoadDatabasePassword() {
  m_bHasPassword = false;
  m_strPassword.clear();
  QString stored;
  bool any = false;
  if (!ForEachRow("select password from password ", {}, [&](CQXDataBase& db) {
        stored = db.GetString("password");
        any = true;
      }))
    return;  // no table: no password
  if (!any) return;
  if (IsDatabasePasswordHash(stored)) {
    m_bHasPassword = true;
    m_strPassword = stored;
    return;
  }
  // A clear-text row of an older file. An empty one guards nothing: nobody
  // could ever type it.
  if (StripTrailingWhiteSpace(stored).isEmpty()) return;
  const QString hash = HashDatabasePassword(stored);
  if (hash.isEmpty()) return;
  m_bHasPassword = true;
  m_strPassword = hash;
  CQXDataBase db;
  if (db.Connection()) StorePasswordRow(db, hash);
}

bool CTreeListData::MatchDatabasePassword(QString entry) const {
  if (!m_bHasPassword) return StripTrailingWhiteSpace(entry).isEmpty();
  return VerifyDatabasePassword(m_strPassword, entry);
}

bool CTreeListData::CheckPasswordEntry(const QString& entry) const {
  if (StripTrailingWhiteSpace(entry).isEmpty()) {
    ShowMessage(QStringLiteral(" 请填密码 "));
    return false;
  }
  if (!MatchDatabasePassword(entry)) {
    ShowMessage(QStringLiteral(" 密码错误 "));
    return false;
  }
  return true;
}

bool CTreeListData::AskDatabasePassword() {
  if (!m_bHasPassword) return true;
  QString entry;
  if (!RunPasswordRequest(entry)) return false;
  return CheckPasswordEntry(entry);
}

CTreeListData::PasswordChange CTreeListData::ChangeDatabasePassword(const QString& oldText,
                                                                    const QString& newText) {
  if (StripTrailingWhiteSpace(newText).isEmpty()) {
    ShowMessage(QStringLiteral("新密码不能为空"));
    return PasswordChange::KeepOpen;
  }
  CQXDataBase db;
  if (!db.Connection()) return PasswordChange::KeepOpen;
  if (!m_bHasPassword || !MatchDatabasePassword(oldText)) {
    ShowMessage(QStringLiteral(" 原密码不正确 "));
    return PasswordChange::Close;
  }
  const QString hash = HashDatabasePassword(newText);
  const bool written =
      !hash.isEmpty() && StorePasswordRow(db, hash);
  if (!written) {
    ShowWriteFailure();
    return PasswordChange::Close;
  }
  // In force at once: the next request asks for the new password.
  m_strPassword = hash;
  ShowMessage(QStringLiteral(" 更新成功 "));
  return PasswordChange::Close;
}

bool CTreeListData::CanSetDatabasePassword() const {
  if (!m_bHasPassword) return true;
  ShowMessage(QStringLiteral("密码不能重复设置！ "));
  return false;
}

bool CTreeListData::AcceptNewPassword(const QString& first, const QString& second,
                                      QString* accepted) {
  const QString a = StripTrailingWhiteSpace(first);
  const QString b = StripTrailingWhiteSpace(second);
  if (a.isEmpty() || b.isEmpty()) {
    ShowMessage(QStringLiteral("密码不能为空!"));
    return false;
  }
  if (a != b) {
    ShowMessage(QStringLiteral("请重新输密码!"));
    return false;
  }
  if (accepted) *accepted = a;
  return true;
}

bool CTreeListData::OnSetDatabasePassword() {
  if (!CanSetDatabasePassword()) return false;
  QString accepted;
  if (!RunPasswordSetting(accepted)) return false;
  return SetDatabasePassword(accepted);
}

bool CTreeListData::SetDatabasePassword(const QString& accepted) {
  if (StripTrailingWhiteSpace(accepted).isEmpty()) return false;
  CQXDataBase db;
  if (!db.Connection()) return false;
  const QString hash = HashDatabasePassword(accepted);
  // The old row goes only with the new one: a failed write keeps what was.
  const bool written =
      !hash.isEmpty() && StorePasswordRow(db, hash);
  if (!written) {
    ShowWriteFailure();
    return false;
  }
  m_bHasPassword = true;
  m_strPassword = hash;
  ShowMessage(QStringLiteral("密码设置成功！ "));
  return true;
}
