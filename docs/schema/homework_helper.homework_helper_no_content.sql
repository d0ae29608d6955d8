-- The rows the Homework helper widget state homework_helper_no_content needs beyond
-- docs/schema/homework_helper.sql. Run it on that script's database:
--   sqlite3 local.db < docs/schema/homework_helper.sql
--   sqlite3 local.db < docs/schema/homework_helper.homework_helper_no_content.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `message-hh-new`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The empty widget requires one CORE action, homework_helper_upload_image, with its parameter
-- image_file_id (the schema script's parameter row, linked here). A new problem has no message
-- parameters: the method and the style read as their defaults.

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('message-hh-new', 'thread-1', 'homework_helper', 'w-hh', 'homework_helper_no_content', '2026-03-01T09:06:00Z', '2026-03-01T09:06:00Z');

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-hh', 'homework_helper_no_content');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-upload', 'homework_helper_upload_image', 'f-hh');

INSERT INTO kiv_velk_core_action_parameters (feature_action_id, parameter_id, is_required, is_active) VALUES
    ('a-upload', 'p-image', 1, 1);

INSERT INTO kiv_velk_core_widget_actions (widget_id, feature_action_id, action_type) VALUES
    ('w-hh', 'a-upload', 'CORE');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('homework_helper_no_content', 'a-upload');
