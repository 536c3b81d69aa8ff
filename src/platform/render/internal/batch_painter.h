#pragma once

#include <memory>
#include <vector>

#include "platform/render/batch.h"
#include "platform/render/internal/gl.h"

namespace platform {

/// Draws a finished batch into the bound target, all at once or stretch by stretch. Only one may be at work at a time.
class BatchPainter {
 public:
  /// Hands the batch to the card, and draws the meshes that it shows into pictures of their own.
  explicit BatchPainter(const Batch& batch);

  /// Draws the calls before `end` that it has not drawn yet.
  void PaintUpTo(size_t end);
  void PaintRest() { PaintUpTo(batch_.calls().size()); }

 private:
  void Paint(const Batch::Call& call);

  const Batch& batch_;
  size_t nextCall_ = 0;
  size_t nextModel_ = 0;
};

}  // namespace platform
