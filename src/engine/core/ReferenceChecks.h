#pragma once

namespace ravel {

class Component;
class Object;

// Checks on the references a component registered (see TypeInfo). Each finding
// is one log line naming the component's class, its object's path and the field.
class ReferenceChecks {
public:
    // Required references that are empty (a list: empty, or with an empty entry).
    // Run as the component starts.
    static void Required(Component& c);
    // References of a live copy that still point into the inactive template holder:
    // a prototype's part the copy did not take along, so the copy would act on the
    // hidden template. Run by the copier in debug builds.
    static void IntoTemplates(Component& c, const Object& templateRoot);
};

}  // namespace ravel
