#pragma once
// The scene objects that the tutorial points at, by guide id. One persistent `GuideObject` keeps them for the whole
// application: in the order they were added and, once saved, by id.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror {

class XMLNode;

struct GuidePoint {
    std::string guide_id;
    Handle<SceneObject> guide_object;

    /// `<guideId>id</guideId>` and a line end, the id escaped.
    std::string ToXML() const;
    /// Takes the text of the node's child element "guideId", unescaped; without one the id stays.
    void FromXML(const XMLNode& node);
};

using GuidePointRef = std::shared_ptr<GuidePoint>;

class GuideObject final : public Behaviour {
public:
    static inline Handle<GuideObject> Instance;

    int GuidePointsCount() const { return static_cast<int>(GuidePoints.size()); }
    void AddPoint();
    void AddPoint(GuidePointRef point);
    void Save(const GuidePointRef& point);
    void RemovePoint(const GuidePointRef& point);
    /// 0-based.
    GuidePointRef GetPoint(int index) const;
    void ClearPoints();

    std::vector<GuidePointRef> GuidePoints;
    std::map<std::string, GuidePointRef> dicGuidePoints;
    std::string guide_id;
    Handle<SceneObject> guide_object;

private:
    void OnCreation() override;
    void OnDestruction() override;
};

}  // namespace vuror
