// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/reason_text.h"

#include <QStringList>

#include "model/path_text.h"

namespace quillmere {
namespace {

constexpr std::size_t kNamesInNotice = 10;

}  // namespace

QString ReasonText::of(const Reason& reason) {
  const bool removed = reason.outputRemoved;
  switch (reason.kind) {
    case Reason::Kind::AlreadyWavPack:
      return tr("Already a WavPack file: compressing it again could only lose quality");
    case Reason::Kind::Missing:
      return tr("The file is not there");
    case Reason::Kind::NotRegular:
      return tr("Not a regular file (a folder, FIFO, device or socket)");
    case Reason::Kind::Unfinished:
      return tr("An unfinished output of an earlier run, not a source");
    case Reason::Kind::OutputExists:
      return tr("The output exists: %1").arg(pathText(reason.path));
    case Reason::Kind::NoEncoder:
      return tr("The encoder was not found");
    case Reason::Kind::NoDecoder:
      return tr("The decoder was not found");
    case Reason::Kind::Cancelled:
      return tr("Cancelled before it started");
    case Reason::Kind::Stopped:
      return removed ? tr("Stopped; the unfinished output was removed") : tr("Stopped");
    case Reason::Kind::NotStarted:
      // The launcher's own account, which names the program.
      return QString::fromLocal8Bit(reason.detail);
    case Reason::Kind::ToolFailed:
      // The tool's own words when it gave any; its exit status is all that is left otherwise.
      if (!reason.detail.empty()) {
        const QString words = QString::fromLocal8Bit(reason.detail);
        return removed ? tr("%1; the unfinished output was removed").arg(words) : words;
      }
      if (reason.end.kind == ToolEnd::Kind::Signalled) {
        return (removed ? tr("The tool failed: killed by signal %1; the unfinished output was "
                             "removed")
                        : tr("The tool failed: killed by signal %1"))
            .arg(reason.end.code);
      }
      return (removed ? tr("The tool failed: exit status %1; the unfinished output was removed")
                      : tr("The tool failed: exit status %1"))
          .arg(reason.end.code);
    case Reason::Kind::NoOutput:
      return (removed ? tr("The tool ended without writing %1; the unfinished output was removed")
                      : tr("The tool ended without writing %1"))
          .arg(pathText(reason.path));
    case Reason::Kind::FolderNotCreated:
      return tr("Unable to create directory");
    case Reason::Kind::Unreadable:
      return tr("Cannot read the file: %1").arg(QString::fromLocal8Bit(reason.detail));
    case Reason::Kind::TargetIsSource:
      return tr("The output %1 would replace its own source").arg(pathText(reason.path));
    case Reason::Kind::TargetIsCorrection:
      return tr("The output %1 would replace the source's correction file")
          .arg(pathText(reason.path));
    case Reason::Kind::NotWritable:
      return tr("Cannot write in %1: %2")
          .arg(pathText(reason.path), QString::fromLocal8Bit(reason.detail));
    case Reason::Kind::NotRenamed:
      return tr("The finished output could not be named %1: %2")
          .arg(pathText(reason.path), QString::fromLocal8Bit(reason.detail));
    case Reason::Kind::Lossy:
      return tr("Restored without its correction file (.wvc), so not lossless");
    case Reason::Kind::LossyKept:
      return tr(
          "Restored without its correction file (.wvc), so not lossless: the source was "
          "kept");
    case Reason::Kind::NotTrashed:
      return tr("Could not move %1 to the trash: %2\nThe file was left where it is.")
          .arg(pathText(reason.path), QString::fromLocal8Bit(reason.detail));
    case Reason::Kind::SourceChanged:
      return tr("The source changed while it was being converted: it was kept");
    case Reason::Kind::TagsNotWavPack:
      return (removed ? tr("The tags could not be added: the tag library does not read %1 as a "
                           "WavPack file; the output was removed")
                      : tr("The tags could not be added: the tag library does not read %1 as a "
                           "WavPack file"))
          .arg(pathText(reason.path));
    case Reason::Kind::TagsNotSaved:
      return (removed ? tr("The tags could not be written to %1; the output was removed")
                      : tr("The tags could not be written to %1"))
          .arg(pathText(reason.path));
    case Reason::Kind::TaggedNotVerified:
      return (removed ? tr("The file did not pass its check after its tags were written: exit "
                           "status %1; the output was removed")
                      : tr("The file did not pass its check after its tags were written: exit "
                           "status %1"))
          .arg(reason.end.code);
    case Reason::Kind::TagsLeftAlone:
      return tr(
          "The source's tags were not added: the file's own tags hold items that would be "
          "lost");
    case Reason::Kind::CueSheetKept:
      return tr("The cue sheet was not written: %1 exists and was kept").arg(pathText(reason.path));
    case Reason::Kind::CueSheetNotWritten:
      return tr("Could not write the cue sheet %1: %2")
          .arg(pathText(reason.path), QString::fromLocal8Bit(reason.detail));
  }
  return {};
}

QString ReasonText::of(const std::vector<Reason>& reasons) {
  QStringList lines;
  for (const Reason& reason : reasons) lines << of(reason);
  return lines.join(QLatin1Char('\n'));
}

QString ReasonText::summary(const BatchSummary& summary) {
  QStringList lines;
  if (summary.failed == 1) {
    lines << (summary.encoded ? tr("Encoding failed!") : tr("Decoding failed!"));
  } else if (summary.failed > 1) {
    lines << tr("%n files failed:", nullptr, summary.failed);
  }
  // Each failed file with its reason, as its row gives it.
  for (std::size_t i = 0; i < summary.failures.size() && i < kNamesInNotice; ++i) {
    const QString name = fileNameText(summary.failures[i]);
    lines << (i < summary.failureReasons.size()
                  ? tr("%1: %2").arg(name, of(summary.failureReasons[i]))
                  : name);
  }
  if (summary.failures.size() > kNamesInNotice) {
    lines << tr("and %n more", nullptr, int(summary.failures.size() - kNamesInNotice));
  }
  if (!summary.notAsAsked.empty()) {
    lines << tr("Not as you asked:");
    for (std::size_t i = 0; i < summary.notAsAsked.size() && i < kNamesInNotice; ++i) {
      const BatchSummary::Note& note = summary.notAsAsked[i];
      lines << tr("%1: %2").arg(fileNameText(note.source), of(note.reason));
    }
    if (summary.notAsAsked.size() > kNamesInNotice) {
      lines << tr("and %n more", nullptr, int(summary.notAsAsked.size() - kNamesInNotice));
    }
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace quillmere
