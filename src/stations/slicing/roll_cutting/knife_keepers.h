#pragma once
// Two knife pieces that no stage uses: a knife that breaks into flying parts, and the old list of knife objects
// that was kept across scene loads before the catalogue held the knives.

#include "core/singleton.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <string_view>
#include <vector>

/// Breaks a knife model into its parts, which fly apart and are gone three seconds later.
class KnifeDestroyer : public hearth::Component {
public:
    static inline float minForce = 3.f;  ///< Impulse per axis, in [minForce, maxForce].
    static inline float maxForce = 5.f;
    static constexpr float kLifetime = 3.f;  ///< Game seconds.

    void Describe(hearth::Fields& fields) override;
    void DestroyKnife();

    hearth::Handle<hearth::Object> realKnife;
    std::vector<hearth::Handle<hearth::Object>> knifeParts;

private:
    hearth::Routine Throw(std::vector<hearth::Handle<hearth::Object>> parts);
};

class KnifeDatabaseOld : public Singleton<KnifeDatabaseOld> {
public:
    void Describe(hearth::Fields& fields) override;
    /// Keeps its object across scene loads.
    void Setup() override;
    /// The knife of that name, else the first of the list, else none.
    hearth::Object* GetKnife(std::string_view name) const;

    std::vector<hearth::Handle<hearth::Object>> knifes;
};
