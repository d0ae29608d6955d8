-- The rows the Writer keyboard widget state writer_keyboard_compose needs beyond
-- docs/schema/writer_keyboard.sql. Run it on that script's database:
--   sqlite3 local.db < docs/schema/writer_keyboard.sql
--   sqlite3 local.db < docs/schema/writer_keyboard.writer_keyboard_compose.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `keyboard-compose`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The compose state offers one action, writer_keyboard_text_regenerate, whose parameters must
-- give the language and the layout (the schema script's parameters, with their defaults) and
-- the kinds of regeneration: writer_keyboard_regen_type with at least one option. What was
-- regenerated, the message's writer_keyboard_regen_mode and writer_keyboard_generated_texts
-- parameters (a JSON array of texts), is optional.

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('keyboard-compose', 'thread-1', 'writer_keyboard', 'w-wk', 'writer_keyboard_compose', '2026-04-01T08:04:00Z', '2026-04-01T08:05:00Z');

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-wk', 'writer_keyboard_compose');

INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, parent_id, field_order, icon_file_id) VALUES
    ('p-regen', 'writer_keyboard_regen_type', 'options', NULL, NULL, NULL, 8, NULL),
    ('p-proof', 'proofread', 'option', 'proofread', 'Proofread', 'p-regen', 1, NULL);

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-regen', 'writer_keyboard_text_regenerate', 'f-wk');

INSERT INTO kiv_velk_core_action_parameters (feature_action_id, parameter_id, is_required, is_active) VALUES
    ('a-regen', 'p-lang', 0, 1),
    ('a-regen', 'p-layout', 0, 1),
    ('a-regen', 'p-regen', 1, 1);

INSERT INTO kiv_velk_core_widget_actions (widget_id, feature_action_id, action_type) VALUES
    ('w-wk', 'a-regen', 'CORE');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('writer_keyboard_compose', 'a-regen');
