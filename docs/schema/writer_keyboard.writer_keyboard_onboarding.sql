-- The rows the Writer keyboard widget state writer_keyboard_onboarding needs beyond
-- docs/schema/writer_keyboard.sql. Run it on that script's database:
--   sqlite3 local.db < docs/schema/writer_keyboard.sql
--   sqlite3 local.db < docs/schema/writer_keyboard.writer_keyboard_onboarding.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `keyboard-onboarding`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The onboarding offers one action, writer_keyboard_load_settings, whose parameters must hold
-- the three onboarding assets, each with a value: add_keyboard_video_file_id,
-- select_keyboard_video_file_id and allow_full_access_image_file_id (without any of them the
-- mapper fails with missingRequiredAssetIds).

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('keyboard-onboarding', 'thread-1', 'writer_keyboard', 'w-wk', 'writer_keyboard_onboarding', '2026-04-01T08:01:00Z', '2026-04-01T08:01:00Z');

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-wk', 'writer_keyboard_onboarding');

INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, parent_id, field_order, icon_file_id) VALUES
    ('p-add', 'add_keyboard_video_file_id', 'string', 'file-add', NULL, NULL, 1, NULL),
    ('p-select', 'select_keyboard_video_file_id', 'string', 'file-select', NULL, NULL, 2, NULL),
    ('p-allow', 'allow_full_access_image_file_id', 'string', 'file-allow', NULL, NULL, 3, NULL);

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-load', 'writer_keyboard_load_settings', 'f-wk');

INSERT INTO kiv_velk_core_action_parameters (feature_action_id, parameter_id, is_required, is_active) VALUES
    ('a-load', 'p-add', 1, 1),
    ('a-load', 'p-select', 1, 1),
    ('a-load', 'p-allow', 1, 1);

INSERT INTO kiv_velk_core_widget_actions (widget_id, feature_action_id, action_type) VALUES
    ('w-wk', 'a-load', 'CORE');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('writer_keyboard_onboarding', 'a-load');
