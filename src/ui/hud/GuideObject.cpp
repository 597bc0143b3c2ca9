/*
 * Keeps the tutorial's guide points in a list and in a map by id, and turns their ids to and from
 * a small XML element. Adding and saving are separate steps: `AddPoint` fills only the list, and
 * `Save` fills only the map. Removing or clearing works on both. The first `GuideObject` created
 * becomes the shared instance.
 */
#include "ui/hud/GuideObject.h"

#include <algorithm>

#include "core/log/ClientLogger.h"
#include "core/util/StringUtils.h"
#include "core/xml/XMLNode.h"
#include "platform/scene/Scene.h"

namespace vuror {
namespace {

constexpr std::string_view kElement = "guideId";
constexpr std::string_view kOpen = "<guideId>";
constexpr std::string_view kClose = "</guideId>";

// Read in both directions: `Escape` searches by character, `Unescape` by entity.
const std::pair<char, std::string_view> kEntities[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&apos;"}};

// "a<b" becomes "a&lt;b".
std::string Escape(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        const auto entity = std::ranges::find(kEntities, c, &std::pair<char, std::string_view>::first);
        if (entity == std::end(kEntities)) {
            escaped += c;
        } else {
            escaped += entity->second;
        }
    }
    return escaped;
}

// One pass, whose output is not read again, so "&amp;lt;" gives "&lt;" and not "<". An ampersand
// that starts none of the five entities is copied as it stands.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto entity =
            std::ranges::find_if(kEntities, [&](const auto& pair) { return text.substr(i).starts_with(pair.second); });
        if (entity == std::end(kEntities)) {
            plain += text[i];
        } else {
            plain += entity->first;
            // The loop adds the last step itself: for the four characters of "&lt;" this moves on
            // by 3.
            i += entity->second.size() - 1;
        }
    }
    return plain;
}

}  // namespace

std::string GuidePoint::ToXML() const {
    return fmt::format("{}{}{}\n", kOpen, Escape(guide_id), kClose);
}

void GuidePoint::FromXML(const XMLNode& node) {
    const XMLNodeList* ids = node.GetNodeList(kElement);
    if (!ids || ids->size() == 0) return;
    // The reader expands no entities, and the id was written escaped.
    guide_id = Unescape(ids->at(0).GetValue("_text").value_or(""));
}

void GuideObject::OnCreation() {
    // The first one wins; a later one neither takes over nor is kept across loads.
    if (Instance) return;
    Instance = this;
    Scene::KeepAcrossLoads(object());
}

void GuideObject::OnDestruction() {
    // A later one never took the place.
    if (Instance.get() == this) Instance = nullptr;
}

// Lists an empty point, whose id and object are still to be filled in.
void GuideObject::AddPoint() {
    ClientLogger::Info("------------- AddPoint ");
    GuidePoints.push_back(std::make_shared<GuidePoint>());
}

void GuideObject::AddPoint(GuidePointRef point) {
    ClientLogger::Info("------------- AddPoint " + (point ? point->guide_id : std::string()));
    GuidePoints.push_back(std::move(point));
}

void GuideObject::Save(const GuidePointRef& point) {
    if (!point || !StringUtils::CheckValid(point->guide_id)) return;
    ClientLogger::Info("------------- Save : index = " + point->guide_id);
    // A point already saved under this id stays, and the new one is not stored.
    dicGuidePoints.try_emplace(point->guide_id, point);
}

void GuideObject::RemovePoint(const GuidePointRef& point) {
    if (!point) return;
    ClientLogger::Info("------------- RemovePoint " + point->guide_id);
    // A point added twice stays listed once.
    if (const auto listed = std::ranges::find(GuidePoints, point); listed != GuidePoints.end())
        GuidePoints.erase(listed);
    dicGuidePoints.erase(point->guide_id);
}

GuidePointRef GuideObject::GetPoint(int index) const {
    // An index outside the list gives null.
    return index >= 0 && index < GuidePointsCount() ? GuidePoints[index] : nullptr;
}

void GuideObject::ClearPoints() {
    ClientLogger::Info("------------- ClearPoints ");
    for (const GuidePointRef& point : GuidePoints) {
        // Clearing also destroys the scene objects of the listed points, which `RemovePoint`
        // leaves alone.
        if (point && point->guide_object) Destroy(point->guide_object);
    }
    GuidePoints.clear();
    dicGuidePoints.clear();
}

}  // namespace vuror
