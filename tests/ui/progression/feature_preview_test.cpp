/*
 * Opens and closes the feature preview panel, checking its visibility and the clearing of its two
 * model slots, and measures the bounds that the preview computes for a model.
 */
#include "platform/canvas/canvas_group.h"
#include "platform/render/renderer.h"
#include "support/runtime_test.h"
#include "ui/progression/level_feature_preview.h"

namespace zeppit {
namespace {

class FeaturePreview : public RuntimeTest {
 protected:
  FeaturePreview() { RunFrames(); }
  Ref<UILevelFeaturePreviewPanel> panel =
      Spawn("{rect: {}, components: [Canvas], children: [{template: progression/FeaturePreview}]}")
          ->GetInChildren<UILevelFeaturePreviewPanel>(Inactive::Include);
};

TEST_F(FeaturePreview, OpensOnItsAuthoredContentsAndClosingClearsTheSlots) {
  EXPECT_FALSE(panel->canvasGroup->object()->activeSelf()) << "hidden from the start";
  panel->DOOPENLevelFeaturePreviewPanelLATER({});
  // No frame has run since the call, so the panel is active and at full alpha immediately, though
  // not yet interactable.
  EXPECT_TRUE(panel->canvasGroup->object()->activeSelf());
  EXPECT_EQ(panel->canvasGroup->alpha(), 1);
  EXPECT_FALSE(panel->canvasGroup->interactable());
  // The panel was opened with an empty argument, so each slot gets a child here to give closing
  // something to clear.
  Spawn("name: Previewed", panel->nextFeature->objectToShowParent.get());
  Spawn("name: Previewed", panel->laterFeature->objectToShowParent.get());
  panel->DOCLOSELevelFeaturePreviewPanel();
  RunFrames();
  EXPECT_EQ(panel->nextFeature->objectToShowParent->childCount(), 0);
  EXPECT_EQ(panel->laterFeature->objectToShowParent->childCount(), 0);
  panel->DOCLOSELevelFeaturePreviewPanel();  // an empty panel closes as well
  EXPECT_FALSE(panel->canvasGroup->object()->activeSelf());
}

TEST_F(FeaturePreview, BoundsEncloseOnlyEnabledRenderers) {
  const Ref<SceneObject> model = Spawn(
      "{children: [{position: [2, 0, 0], components: [{MeshRenderer: {mesh: cube}}]}, {position: [-2, 0, "
      "0], components: [{MeshRenderer: {mesh: cube}}]}]}");
  RunFrames();
  const Bounds both = UIFeatureElement::GetBounds(*model);
  // The cubes are one unit wide and centred at 2 and -2, so together they reach from -2.5 to 2.5.
  EXPECT_NEAR(both.size.x, 5, 1e-4);
  for (const auto& renderer : model->transform()->GetAllInChildren<Renderer>()) renderer->setEnabled(false);
  // With no enabled renderer left, the result is an empty box at the origin.
  const Bounds none = UIFeatureElement::GetBounds(*model);
  EXPECT_EQ(none.center, kZero);
  EXPECT_EQ(none.size, kZero);
}

}  // namespace
}  // namespace zeppit
