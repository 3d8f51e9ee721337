#pragma once
#include <QString>
#include <QStringList>

// A CUPS scheduler of its own for the printing tests: started on first use in
// a temporary folder, listening only on a unix socket there, with a queue
// (kQueue) whose device is a file, so a job's PDF can be read back, and a
// default queue beside it. The process's CUPS_SERVER points at it; it is
// stopped when the test binary ends.
class CupsServer {
 public:
  static constexpr char kQueue[] = "clanbook-file";
  // The scheduler's default queue, which the print dialog opens on; its
  // jobs are thrown away.
  static constexpr char kDefaultQueue[] = "clanbook-other";
  static constexpr char kUnavailable[] = "CUPS test scheduler unavailable: install cups";

  // The running scheduler; null when it cannot run here, with the reason in StartError().
  static CupsServer* Instance();
  static QString StartError();

  QString Socket() const { return folder_ + QStringLiteral("/cups.sock"); }
  // The file the queue's device writes each job into (the last job's PDF).
  QString JobFile() const { return folder_ + QStringLiteral("/out/job.pdf"); }
  // Removes the last job's file.
  void ClearJobFile() const;
  // Waits until the queue has no job left to print; false on timeout.
  bool WaitUntilIdle(int milliseconds = 60000) const;
  // Stops the queue accepting jobs (a refusal), or lets it accept them again.
  bool SetAccepting(bool accepting) const;
  // The job attributes `names` of the queue's latest job, finished or not,
  // as "name=value" (several values joined by ","); empty without a job.
  QStringList LastJobAttributes(const QStringList& names) const;

 private:
  CupsServer() = default;
  bool Start(QString* error);
  bool RunClient(const QString& tool, const QStringList& args, QString* output = nullptr) const;

  QString folder_;
};

// Skips the current test when the scheduler cannot run.
#define REQUIRE_CUPS()                                                                   \
  CupsServer* const cups = CupsServer::Instance();                                       \
  if (!cups) GTEST_SKIP() << CupsServer::kUnavailable << " (" << CupsServer::StartError().toStdString() << ")"
