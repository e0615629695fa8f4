// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/reason_text.h"

#include <QStringList>
#include <cerrno>

#include "model/path_text.h"
#include "picture/picture_error.h"
#include "settings/settings_error.h"

namespace quillmere {
namespace {

// Caps how many failed files and how many "not as asked" notes a summary names. For example, 13
// failures give 10 named lines and then "and 3 more".
constexpr std::size_t kNamesInNotice = 10;

// The system's words for an errno, in the user's language where the system has them.
QString systemWords(int error) {
  // Qt's message for the errno value, as the system words it.
  return qt_error_string(error);
}

}  // namespace

// Where the trash failed for want of a trash, the system's words ("Operation not supported")
// would not say so.
QString ReasonText::trashWords(int error) {
  if (error == ELIBACC) return tr("The desktop's trash library cannot be loaded");
  if (error == ENOTSUP) return tr("no trash can be used on its file system");
  // Any other errno gets the system's ordinary words.
  return systemWords(error);
}

// Each reason kind maps to one sentence. Several kinds add "the unfinished output was removed" or
// "the output was removed" when outputRemoved is set. The two callables are optional: without
// them, paths are decoded as the system decodes names and tool output is read as local 8-bit text.
QString ReasonText::of(const Reason& reason, const PathWords& path, const ToolWords& words) {
  // The lambda's name hides the free function pathText, so the fallback has to name it with
  // quillmere::.
  const auto pathText = [&path](const std::string& named) {
    return path ? path(named) : quillmere::pathText(named);
  };
  const auto toolWords = [&words](const std::string& said) {
    return words ? words(said) : QString::fromLocal8Bit(said);
  };
  // Read once here; only the kinds whose wording mentions removal use it.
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
    case Reason::Kind::NotConvertible:
      return tr("Not a kind of file that Quillmere compresses or restores");
    case Reason::Kind::OutputExists:
      return tr("The output exists: %1").arg(pathText(reason.path));
    case Reason::Kind::NoEncoder:
      return tr("The encoder was not found");
    case Reason::Kind::NoDecoder:
      return tr("The decoder was not found");
    case Reason::Kind::NoFlacDecoder:
      return tr("FLAC files need the flac decoder: install the flac package");
    case Reason::Kind::Cancelled:
      return tr("Cancelled before it started");
    case Reason::Kind::Stopped:
      return removed ? tr("Stopped; the unfinished output was removed") : tr("Stopped");
    case Reason::Kind::NotStarted:
      // A bare name is looked for on PATH alone.
      return tr("Cannot start %1: %2")
          .arg(pathText(reason.path),
               reason.error == ENOENT && reason.path.find('/') == std::string::npos
                   ? tr("not found on PATH")
                   : systemWords(reason.error));
    case Reason::Kind::ToolFailed:
      // The tool's own words when it gave any; its exit status is all that is left otherwise.
      if (!reason.detail.empty()) {
        const QString said = toolWords(reason.detail);
        return removed ? tr("%1; the unfinished output was removed").arg(said) : said;
      }
      // For a signalled end, end.code holds the signal number; otherwise it holds the exit status.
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
      return tr("Cannot read the file: %1").arg(systemWords(reason.error));
    case Reason::Kind::TargetIsSource:
      return tr("The output %1 would replace its own source").arg(pathText(reason.path));
    case Reason::Kind::TargetIsCorrection:
      return tr("The output %1 would replace the source's correction file")
          .arg(pathText(reason.path));
    case Reason::Kind::NotWritable:
      return tr("Cannot write in %1: %2").arg(pathText(reason.path), systemWords(reason.error));
    case Reason::Kind::NotRenamed:
      return tr("The finished output could not be named %1: %2")
          .arg(pathText(reason.path), systemWords(reason.error));
    case Reason::Kind::Lossy:
      return tr("Restored without its correction file (.wvc), so not lossless");
    case Reason::Kind::LossyKept:
      return tr(
          "Restored without its correction file (.wvc), so not lossless: the source was "
          "kept");
    case Reason::Kind::NotTrashed:
      return tr("Could not move %1 to the trash: %2\nThe file was left where it is.")
          .arg(pathText(reason.path), trashWords(reason.error));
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
          .arg(pathText(reason.path), systemWords(reason.error));
    case Reason::Kind::GainNotWritten:
      if (reason.error != 0) {
        // An errno here means wvgain could not be started. The text is built from a NotStarted
        // reason with the same path and error, so it reads as a start failure would. Example: path
        // "wvgain" with ENOENT gives "No ReplayGain was written: Cannot start wvgain: not found on
        // PATH".
        Reason notStarted = Reason::of(Reason::Kind::NotStarted);
        notStarted.path = reason.path;
        notStarted.error = reason.error;
        return tr("No ReplayGain was written: %1").arg(of(notStarted, path, words));
      }
      // wvgain's own words for the file when it gave any.
      if (!reason.detail.empty()) {
        return tr("No ReplayGain was written: %1").arg(toolWords(reason.detail));
      }
      if (reason.end.kind == ToolEnd::Kind::Signalled) {
        return tr("No ReplayGain was written: wvgain was killed by signal %1").arg(reason.end.code);
      }
      return tr("No ReplayGain was written: wvgain exit status %1").arg(reason.end.code);
    case Reason::Kind::GainAlbumFailed:
      // Only the file-name part of the path is shown, the text after its last '/'.
      return tr("No ReplayGain was written: wvgain gave up the album at %1: %2")
          .arg(fileNameText(reason.path), toolWords(reason.detail));
    case Reason::Kind::AlbumGainNotWritten:
      // The tool's words are appended only when it gave any.
      if (reason.detail.empty()) return tr("Track gain only: the album gain was not written");
      return tr("Track gain only: the album gain was not written: %1")
          .arg(toolWords(reason.detail));
    case Reason::Kind::NoAlbumGain:
      return tr("No album gain: it has no Album tag, while other files in its folder do");
    case Reason::Kind::NotWavPack:
      return tr("Not a WavPack file");
    case Reason::Kind::Damaged:
      // The decoder's own words; its end is all there is otherwise. The same words as
      // `quillmere --check` prints.
      if (!reason.detail.empty()) return QString::fromLocal8Bit(reason.detail);
      // These strings are looked up in another class's translation context, so one translation
      // serves both this row text and that context.
      return reason.end.kind == ToolEnd::Kind::Signalled
                 ? QCoreApplication::translate("quillmere::LibraryCheck", "killed by signal %1")
                       .arg(reason.end.code)
                 : QCoreApplication::translate("quillmere::LibraryCheck", "exit status %1")
                       .arg(reason.end.code);
    case Reason::Kind::GainNotVerified:
      return tr("The file did not pass its check after its ReplayGain was written: exit status %1")
          .arg(reason.end.code);
    // Unlike tool output, this detail is read as UTF-8 by fromStdString, not as local 8-bit.
    case Reason::Kind::TagsNotRead:
      //: %1 names a file format or tag format: WAV, AIFF, DSF or ID3v2.
      return tr("Tags not read: the tag library rejects the source's %1 data")
          .arg(QString::fromStdString(reason.detail));
    case Reason::Kind::CueSheetNotRead:
      return tr("The cue sheet %1 was not carried: it is not text").arg(pathText(reason.path));
    case Reason::Kind::FlacMd5Differs:
      return removed ? tr("The MD5 stored in the .wv is not the FLAC's; the output was removed")
                     : tr("The MD5 stored in the .wv is not the FLAC's");
    case Reason::Kind::FlacSamplesDiffer:
      return removed ? tr("The .wv does not hold as many samples as the FLAC; the output was "
                          "removed")
                     : tr("The .wv does not hold as many samples as the FLAC");
    case Reason::Kind::FlacNotCompared:
      return removed ? tr("The .wv could not be compared with the FLAC; the output was removed")
                     : tr("The .wv could not be compared with the FLAC");
    case Reason::Kind::NoSourceMd5:
      return tr("no MD5 in the source");
  }
  // Reached only for a kind value that matches no case; the text is then empty.
  return {};
}

// One line per reason, in order, joined by newlines, with the same callables passed on. An empty
// list gives an empty string.
QString ReasonText::of(const std::vector<Reason>& reasons, const PathWords& path,
                       const ToolWords& words) {
  QStringList lines;
  for (const Reason& reason : reasons) lines << of(reason, path, words);
  return lines.join(QLatin1Char('\n'));
}

// The lines come in a fixed order: check, ReplayGain, the failure heading, the named failures, the
// files not done as asked, self-extraction, and the missing FLAC decoder. Sections with nothing to
// report add no line.
QString ReasonText::summary(const BatchSummary& summary) {
  QStringList lines;
  // A check and ReplayGain added each have their own heading, always: how many and how many
  // failed is what the user asked for.
  if (summary.checked > 0) {
    lines << tr("Check: %1, %2.", "the files checked, then the failed ones")
                 .arg(tr("%n file(s) checked", nullptr, summary.checked),
                      tr("%n failed", nullptr, summary.checkFailed));
  }
  if (summary.gained > 0) {
    // The first count is gained minus gainFailed. For example, gained 12 with gainFailed 2 reads
    // "10 files given ReplayGain, 2 failed".
    lines << tr("ReplayGain: %1, %2.", "the files given ReplayGain, then the failed ones")
                 .arg(tr("%n file(s) given ReplayGain", nullptr,
                         summary.gained - summary.gainFailed),
                      tr("%n failed", nullptr, summary.gainFailed));
  }
  // This counts failures that came from neither the check nor ReplayGain. Example: failed 5,
  // checkFailed 1 and gainFailed 1 leave 3, so the heading "5 files failed:" counts all 5. With
  // failed 1 and the one failure a conversion, the encode or decode line is used instead.
  const int convertedFailed = summary.failed - summary.checkFailed - summary.gainFailed;
  if (convertedFailed > 0 && summary.failed == 1) {
    lines << (summary.encoded ? tr("Encoding failed!") : tr("Decoding failed!"));
  } else if (convertedFailed > 0) {
    lines << tr("%n files failed:", nullptr, summary.failed);
  }
  // Each failed file with its reason, as its row gives it.
  for (std::size_t i = 0; i < summary.failures.size() && i < kNamesInNotice; ++i) {
    const QString name = fileNameText(summary.failures[i]);
    lines << (i < summary.failureReasons.size()
                  ? tr("%1: %2").arg(name, of(summary.failureReasons[i]))
                  : name);
  }
  // The rest past the cap are counted, not named.
  if (summary.failures.size() > kNamesInNotice) {
    lines << tr("and %n more", nullptr, int(summary.failures.size() - kNamesInNotice));
  }
  if (!summary.notAsAsked.empty()) {
    lines << tr("Not as you asked:");
    // The same cap applies to this list, with its own "and N more" line.
    for (std::size_t i = 0; i < summary.notAsAsked.size() && i < kNamesInNotice; ++i) {
      const BatchSummary::Note& note = summary.notAsAsked[i];
      lines << tr("%1: %2").arg(fileNameText(note.source), of(note.reason));
    }
    if (summary.notAsAsked.size() > kNamesInNotice) {
      lines << tr("and %n more", nullptr, int(summary.notAsAsked.size() - kNamesInNotice));
    }
  }
  // Once for the batch: the switch is the user's, the encoder's help has no -e.
  if (summary.withoutSelfExtraction) {
    lines << tr("Made without self-extraction: this encoder does not offer it");
  }
  // The same sentence as a row shows for this reason, given once for the batch.
  if (summary.noFlacDecoder) lines << of(Reason::of(Reason::Kind::NoFlacDecoder));
  return lines.join(QLatin1Char('\n'));
}

// Settings and picture errors get their own wording, chosen by their dynamic type. Any other
// exception shows its what() text, decoded as local 8-bit.
QString ErrorText::of(const std::exception& error) {
  if (const auto* settings = dynamic_cast<const SettingsError*>(&error)) return of(*settings);
  if (const auto* picture = dynamic_cast<const PictureError*>(&error)) return of(*picture);
  return QString::fromLocal8Bit(error.what());
}

QString ErrorText::of(const SettingsError& error) {
  // Only the path is used; the message is the same whatever went wrong with the write.
  return tr("Unable to write to %1").arg(pathText(error.path));
}

QString ErrorText::of(const PictureError& error) {
  switch (error.kind) {
    case PictureError::Kind::UnknownExtension:
      // The extension as the name spells it, without its dot.
      return tr("Unknown picture file extension (.%1)")
          .arg(pathText(error.extension.empty() ? error.extension : error.extension.substr(1)));
    case PictureError::Kind::NotOpened:
      return tr("Cannot open file %1").arg(pathText(error.path));
    case PictureError::Kind::NotValid:
      // An invalid picture falls through to the second switch, which names the picture format.
      break;
  }
  switch (error.format) {
    case PictureError::Format::Bitmap:
      return tr("Bitmap image is not valid");
    case PictureError::Format::Icon:
      return tr("Icon image is not valid");
    case PictureError::Format::Metafile:
      return tr("Metafile is not valid");
    case PictureError::Format::Png:
      return tr("PNG image is not valid");
    case PictureError::Format::Jpeg:
      return tr("JPEG image is not valid");
    case PictureError::Format::Gif:
      return tr("GIF image is not valid");
    case PictureError::Format::Svg:
      return tr("SVG image is not valid");
  }
  // Reached only for a format value that matches no case; the text is then empty.
  return {};
}

QString ErrorText::settingsNotKept() {
  return tr(
      "Your settings cannot be kept: neither XDG_CONFIG_HOME nor HOME names a folder. Changes "
      "made now are lost when Quillmere ends.");
}

}  // namespace quillmere
