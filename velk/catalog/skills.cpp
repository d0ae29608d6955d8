/*
 * Maps the skills sync to JSON in both directions: SkillUpsert is the row the client pushes, Skill
 * the row the back end returns, each inside a "skills" table. The two rows share most key texts
 * but not their rules, so a change to one list can't simply be copied to the other.
 */
#include <velk/catalog/skills.hpp>

namespace velk {

// List order sets key order, so "key" comes third here although it is the last member. An upsert
// without a user id writes "user_id" as null, where Skill leaves it out; "key" may be absent here
// but is required in Skill.
VELK_RECORD(SkillUpsert, required("id", &SkillUpsert::id), required("name", &SkillUpsert::name),
            optional("key", &SkillUpsert::key), required("description", &SkillUpsert::description),
            required("category", &SkillUpsert::category), required("version", &SkillUpsert::version),
            required("skill_type", &SkillUpsert::skillType),
            required("shared_in_organization", &SkillUpsert::sharedInOrganization),
            optionalOrNull("user_id", &SkillUpsert::userId), required("created_at", &SkillUpsert::createdAt),
            required("updated_at", &SkillUpsert::updatedAt), required("body", &SkillUpsert::body),
            optional("source_skill_id", &SkillUpsert::sourceSkillId))

VELK_RECORD(SkillsSyncTables, required("skills", &SkillsSyncTables::skills))

VELK_RECORD(SkillsSyncRequest, optional("query", &SkillsSyncRequest::query),
            optional("skill_type", &SkillsSyncRequest::skillType), required("tables", &SkillsSyncRequest::tables))

VELK_RECORD(Skill, required("id", &Skill::id), required("name", &Skill::name), required("key", &Skill::key),
            required("description", &Skill::description), required("category", &Skill::category),
            required("version", &Skill::version), required("skill_type", &Skill::skillType),
            required("shared_in_organization", &Skill::sharedInOrganization),
            optional("organization_id", &Skill::organizationId), optional("user_id", &Skill::userId),
            required("created_at", &Skill::createdAt), required("updated_at", &Skill::updatedAt),
            required("body", &Skill::body), optional("source_skill_id", &Skill::sourceSkillId),
            optional("source", &Skill::source), optional("source_url", &Skill::sourceUrl))

VELK_RECORD(SkillsSyncResponseTables, required("skills", &SkillsSyncResponseTables::skills))

}  // namespace velk
