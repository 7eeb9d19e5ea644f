/*
 * Checks the life of components, messages by name, the layout of rectangles and the building of
 * objects from JSON templates. SceneProbe writes down what happens to it in a journal that
 * outlives it, and its Describe tells the engine which names templates and messages may use.
 * NeedyProbe adds a reference that must be bound. The template tests write their files into the
 * fixture's resource folder, load them by name and then look at the objects or at the log.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class SceneProbe : public Component {
public:
    enum class Mood { Calm, Wild };

    // Only what is named here can be reached from outside. Handlers can be bound to events such as
    // onPoke, while messages are reached through Scene::SendMessage; Bump is therefore no message.
    // Without Optional, a template that leaves `label` unbound would be refused.
    static void Describe(Fields<SceneProbe>& fields) {
        fields.Field("count", &SceneProbe::count)
            .Enum("mood", &SceneProbe::mood, {"Calm", "Wild"})
            .Optional("label", &SceneProbe::label)
            .Field("onPoke", &SceneProbe::onPoke)
            .Handler("Bump", &SceneProbe::Bump)
            .Message("Hear", &SceneProbe::Hear);
    }
    void Bump() { ++count; }
    void Hear(const std::string& text) { journal->push_back(text); }

    int count = 0;
    Mood mood = Mood::Calm;
    Handle<Object> label;
    Event<> onPoke;
    // Shared, so that a test can hold on to it and still read "destroy" after the component is
    // gone.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();

protected:
    void OnStart() override { Hear("start"); }
    void OnFrame() override { Hear("frame"); }
    void OnDestroy() override { Hear("destroy"); }
};
PINTU_COMPONENT(SceneProbe, Component);

class NeedyProbe : public Component {
public:
    // Not optional: a template has to contain something that `partner` can be bound to, by default
    // the object of that name.
    static void Describe(Fields<NeedyProbe>& fields) { fields.Field("partner", &NeedyProbe::partner); }
    Handle<SceneProbe> partner;
};
PINTU_COMPONENT(NeedyProbe, Component);

class SceneTest : public testing::Test {
protected:
    TempFolder resources;
    Engine engine{{.resourceFolder = resources.path()}};
};

TEST_F(SceneTest, ComponentsStartWhenFirstActiveAndEndWithAnAncestor) {
    Object& parent = Object::Create("parent");
    const Handle<SceneProbe> probe = &Object::Create("child", &parent).AddComponent<SceneProbe>();
    // Copied now, because the handle can no longer be followed once the probe has ended.
    const auto journal = probe->journal;
    parent.SetActive(false);
    engine.Step();
    EXPECT_TRUE(journal->empty());

    parent.SetActive(true);
    engine.Step();
    // Both listeners belong to the probe. The first ends it, and with it the event that is being
    // called, so the call must survive this and skip the second.
    probe->onPoke.Add({*probe, [&] { parent.Destroy(); }});
    probe->onPoke.Add({*probe, [&] { journal->push_back("poked after its end"); }});
    probe->onPoke();
    EXPECT_FALSE(probe);
    // A handle to something that has ended throws when it is followed, instead of reaching freed
    // memory.
    EXPECT_THROW(probe->Bump(), std::logic_error);
    EXPECT_FALSE(Scene::main().Find("child"));
    // One more step shows that no further "frame" comes after the end.
    engine.Step();
    EXPECT_THAT(*journal, ElementsAre("start", "frame", "destroy"));
}

TEST_F(SceneTest, OnlyDeclaredMessagesCanBeReached) {
    auto& probe = Object::Create("ear").AddComponent<SceneProbe>();
    EXPECT_TRUE(Scene::main().SendMessage("ear", "Hear", "hello"));
    EXPECT_FALSE(Scene::main().SendMessage("ear", "Bump", ""));
    EXPECT_FALSE(Scene::main().SendMessage("nose", "Hear", ""));
    // No step has run, so not even "start" is in the journal: components start with a frame and
    // not when they are added.
    EXPECT_THAT(*probe.journal, ElementsAre("hello"));
}

TEST_F(SceneTest, RectanglesFollowAnchorsPivotsAndScales) {
    Object& parent = Object::CreateUi("parent");
    parent.rect()->sizeDelta = {400, 200};
    parent.SetLocalScale({2, 2, 1});
    Object& child = Object::CreateUi("child", &parent);
    UiRect& rect = *child.rect();
    rect.pivot = {0, 1};
    rect.Stretch();
    // The parent spans -200 to 200 and -100 to 100. The offsets move the edges to -190 and 170,
    // and to -80 and 60, which gives 360 x 140; the parent's scale doubles this on the way to the
    // world.
    rect.SetOffsets({10, 20}, {-30, -40});
    EXPECT_EQ(rect.size(), Vector2(360, 140));
    EXPECT_EQ(rect.worldFrame(), (Rect{-380, -160, 720, 280}));

    child.SetParentKeepingWorld(nullptr);
    // The pivot {0, 1} is the upper left corner, so the position is x = -380 and y = -160 + 280 =
    // 120. The scale of 2 passes from the parent to the child.
    EXPECT_EQ(child.position(), Vector3(-380, 120, 0));
    EXPECT_EQ(child.localScale(), Vector3(2, 2, 1));
}

// Outer holds Inner under the name "partner". Both have an object called "label": outer's own
// field must find the deep one, since names inside a nested template belong to that template,
// while `overrides` may still reach in and change them.
TEST_F(SceneTest, NestedTemplatesKeepTheirOwnNamesAndTakeOverrides) {
    resources.Write("Inner.prefab", R"({"name": "inner", "components": {"SceneProbe": {"count": 1}},
        "children": [{"name": "label", "rect": {"size": [10, 10]}}]})");
    resources.Write("Outer.prefab",
                    R"({"name": "outer", "components": {"SceneProbe": {"mood": "Wild"}, "NeedyProbe": {}},
        "children": [
          {"name": "partner", "template": "Inner", "components": {"SceneProbe": {"onPoke": ["Bump", "outer.Bump"]}},
           "overrides": {"label": {"rect": {"position": [5, 6]}, "active": false}}},
          {"name": "deep", "children": [{"name": "deeper", "children": [{"name": "label"}]}]}]})");

    auto& outer = Prefab::Load("Outer")->Instantiate<SceneProbe>();
    const Handle<SceneProbe> inner = outer.object().GetComponent<NeedyProbe>()->partner;
    // Runs both handlers, the probe's own Bump and that of the object named "outer". Inner goes
    // from its template's 1 to 2, outer from 0 to 1.
    inner->onPoke();
    EXPECT_EQ(outer.label->path(), "outer/deep/deeper/label");
    // The position {5, 6} is the centre of a 10 x 10 rectangle, so its corner is at {0, 1}.
    EXPECT_EQ(inner->label->rect()->worldFrame(), (Rect{0, 1, 10, 10}));
    EXPECT_FALSE(inner->label->activeSelf());
    EXPECT_EQ(outer.mood, SceneProbe::Mood::Wild);
    EXPECT_EQ(std::pair(outer.count, inner->count), std::pair(1, 2));
}

TEST_F(SceneTest, AFaultyTemplateIsRefusedByFileAndObject) {
    // Each body is placed inside the child "bad", and the text beside it must appear in the log.
    // The last body leaves a bracket open and so spoils the whole file.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Nonsense": {}})", "object bad: unknown component Nonsense"},
        {R"("components": {"SceneProbe": {"size": 1}})", "object bad: SceneProbe.size is an unknown field"},
        {R"("components": {"SceneProbe": {"count": 1.5}})", "object bad: SceneProbe.count must be a whole number"},
        {R"("components": {"SceneProbe": {"mood": "Sad"}})", "object bad: SceneProbe.mood must be one of Calm, Wild"},
        {R"("components": {"SceneProbe": {"onPoke": "Jump"}})",
         "object bad: SceneProbe.onPoke names the unknown handler"},
        {R"("components": {"SceneProbe": {"label": "ghost"}})", "object bad: SceneProbe.label is unbound"},
        {R"("components": {"NeedyProbe": {}})", "object bad: NeedyProbe.partner is unbound"},
        {R"("rect": {"anchor": "middle"})", "object bad: rect has the unknown anchor"},
        {R"("colour": 1)", "object bad: colour is an unknown property"},
        {R"("template": "Faulty")", "nested in itself"},
        {R"("template": "../Faulty")", "is missing"},
        {R"("rect": [)", "not valid JSON"},
    };
    for (const auto& [body, complaint] : cases) {
        // The same file is written anew for each case, so a refused template must not be
        // remembered: Load has to read the file again.
        resources.Write("Faulty.prefab", R"({"name": "root", "children": [{"name": "bad", )" + body + "}]}");
        const LogCapture log;
        EXPECT_FALSE(Prefab::Load("Faulty")) << body;
        EXPECT_THAT(log.text(), AllOf(HasSubstr("Faulty.prefab"), HasSubstr(complaint)));
    }
    // Refused templates leave no half-built objects in the scene.
    EXPECT_EQ(Scene::main().root().childCount(), 0u);
}

}  // namespace
}  // namespace pintu
