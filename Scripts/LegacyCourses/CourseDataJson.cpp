/*
 * Maps the JSON keys of a course file onto the members of `CourseDataJson`, in a table that is
 * built on the first call and then shared.
 */
#include "Scripts/LegacyCourses/CourseDataJson.h"

namespace pw::legacy {

const JsonSchema<CourseDataJson>& CourseDataJson::Schema() {
    using R = CourseDataJson;
    static const JsonSchema<R> schema{
        {"ident", &R::Ident},
        {"course-name", &R::Name},
        {"course-name-variant", &R::NameVariant},
        {"version", &R::Version},
        {"course-desc", &R::Description},
        {"notes", &R::Notes},
        {"course-music", &R::Music},
        {"front-tile", &R::FrontTile},
        {"back-tile", &R::BackTile},
        {"buxIdents", &R::BuxIdents},
        {"tips", &R::Tips},
        {"totalPar", &R::TotalPar},
        {"holePars", &R::HolePars},
    };
    return schema;
}

CourseDataJson CourseDataJson::FromJson(std::string_view json) {
    // The `pw::` is needed: inside this member, a plain `FromJson` would find the member itself.
    return pw::FromJson<CourseDataJson>(ParseJson(json));
}

} // namespace pw::legacy
