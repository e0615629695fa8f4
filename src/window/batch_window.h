// Placeholder until the batch window lands.
#pragma once

#include <QWidget>

#include "engine/services.h"
#include "shell/tool_process.h"

namespace quillmere {

class BatchWindow final : public QWidget {
  Q_OBJECT
 public:
  explicit BatchWindow(QWidget* parent = nullptr) : QWidget(parent) {}
  void open(bool) {}
  void fileAdded(const BatchFile&) {}
  void fileChanged(const BatchFile&) {}
  void toolStarted(FileId, ToolProcess*, const ToolCommand&) {}
  void batchEnded(const BatchSummary&) {}
 signals:
  void stopRequested(quillmere::FileId id);
  void stopAllRequested();
};

}  // namespace quillmere
