-- A small local database for the example host: the AI writer widget with
-- its three states and twenty actions, option trees for the tone, model and
-- export choices (the other inputs take their built-in descriptions), and
-- one writer message being edited, with its document and a suggestion.

INSERT INTO kiv_velk_core_features (id, key) VALUES ('f-aw', 'ai_writer');
INSERT INTO kiv_velk_core_widgets (id, key) VALUES ('w-aw', 'ai_writer');
INSERT INTO kiv_velk_core_widget_states (id, widget_id, widget_key, state_key) VALUES
    ('s-1', 'w-aw', 'ai_writer', 'writer_preview_no_content'),
    ('s-2', 'w-aw', 'ai_writer', 'writer_preview_with_content'),
    ('s-3', 'w-aw', 'ai_writer', 'writer_result');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-initiate-compose', 'writer_initiate_compose', 'f-aw'),
    ('a-update-text', 'writer_update_text', 'f-aw'),
    ('a-upload-file', 'writer_upload_file', 'f-aw'),
    ('a-upload-url', 'writer_upload_url', 'f-aw'),
    ('a-generate-text', 'writer_generate_text', 'f-aw'),
    ('a-generate-reply', 'writer_generate_reply', 'f-aw'),
    ('a-proofread', 'writer_proofread', 'f-aw'),
    ('a-rewrite', 'writer_rewrite', 'f-aw'),
    ('a-rewrite-all', 'writer_rewrite_all', 'f-aw'),
    ('a-update-tone', 'writer_update_tone', 'f-aw'),
    ('a-update-tone-all', 'writer_update_tone_all', 'f-aw'),
    ('a-update-structure', 'writer_update_structure', 'f-aw'),
    ('a-update-structure-all', 'writer_update_structure_all', 'f-aw'),
    ('a-update-model', 'writer_update_model', 'f-aw'),
    ('a-apply-suggestion', 'writer_apply_suggestion', 'f-aw'),
    ('a-apply-all-suggestions', 'writer_apply_all_suggestions', 'f-aw'),
    ('a-exit-edit-mode', 'writer_exit_edit_mode', 'f-aw'),
    ('a-export-text', 'writer_export_text', 'f-aw'),
    ('a-edit-text', 'writer_edit_text', 'f-aw'),
    ('a-create-new-text', 'writer_create_new_text', 'f-aw');
INSERT INTO kiv_velk_core_widget_actions (id, widget_id, feature_action_id, action_type) VALUES
    ('wa-update-text', 'w-aw', 'a-update-text', 'CORE'),
    ('wa-upload-file', 'w-aw', 'a-upload-file', 'CORE'),
    ('wa-upload-url', 'w-aw', 'a-upload-url', 'CORE'),
    ('wa-generate-text', 'w-aw', 'a-generate-text', 'CORE'),
    ('wa-generate-reply', 'w-aw', 'a-generate-reply', 'CORE'),
    ('wa-proofread', 'w-aw', 'a-proofread', 'CORE'),
    ('wa-rewrite', 'w-aw', 'a-rewrite', 'CORE'),
    ('wa-rewrite-all', 'w-aw', 'a-rewrite-all', 'CORE'),
    ('wa-update-tone', 'w-aw', 'a-update-tone', 'CORE'),
    ('wa-update-tone-all', 'w-aw', 'a-update-tone-all', 'CORE'),
    ('wa-update-structure', 'w-aw', 'a-update-structure', 'CORE'),
    ('wa-update-structure-all', 'w-aw', 'a-update-structure-all', 'CORE'),
    ('wa-update-model', 'w-aw', 'a-update-model', 'CORE'),
    ('wa-apply-suggestion', 'w-aw', 'a-apply-suggestion', 'CORE'),
    ('wa-apply-all-suggestions', 'w-aw', 'a-apply-all-suggestions', 'CORE'),
    ('wa-exit-edit-mode', 'w-aw', 'a-exit-edit-mode', 'CORE'),
    ('wa-export-text', 'w-aw', 'a-export-text', 'CORE'),
    ('wa-edit-text', 'w-aw', 'a-edit-text', 'FOLLOW_UP'),
    ('wa-create-new-text', 'w-aw', 'a-create-new-text', 'FOLLOW_UP');
INSERT INTO kiv_velk_core_widget_state_transitions (id, current_state_key, action_id, action_key, next_state_key) VALUES
    ('t-1', 'writer_preview_no_content', 'a-update-text', 'writer_update_text', 'unused'),
    ('t-2', 'writer_preview_no_content', 'a-upload-file', 'writer_upload_file', 'unused'),
    ('t-3', 'writer_preview_no_content', 'a-upload-url', 'writer_upload_url', 'unused'),
    ('t-4', 'writer_preview_no_content', 'a-generate-text', 'writer_generate_text', 'unused'),
    ('t-5', 'writer_preview_no_content', 'a-generate-reply', 'writer_generate_reply', 'unused'),
    ('t-6', 'writer_preview_no_content', 'a-proofread', 'writer_proofread', 'unused'),
    ('t-7', 'writer_preview_with_content', 'a-update-text', 'writer_update_text', 'unused'),
    ('t-8', 'writer_preview_with_content', 'a-rewrite', 'writer_rewrite', 'unused'),
    ('t-9', 'writer_preview_with_content', 'a-update-tone', 'writer_update_tone', 'unused'),
    ('t-10', 'writer_preview_with_content', 'a-update-structure', 'writer_update_structure', 'unused'),
    ('t-11', 'writer_preview_with_content', 'a-update-model', 'writer_update_model', 'unused'),
    ('t-12', 'writer_preview_with_content', 'a-rewrite-all', 'writer_rewrite_all', 'unused'),
    ('t-13', 'writer_preview_with_content', 'a-update-tone-all', 'writer_update_tone_all', 'unused'),
    ('t-14', 'writer_preview_with_content', 'a-update-structure-all', 'writer_update_structure_all', 'unused'),
    ('t-15', 'writer_preview_with_content', 'a-apply-suggestion', 'writer_apply_suggestion', 'unused'),
    ('t-16', 'writer_preview_with_content', 'a-apply-all-suggestions', 'writer_apply_all_suggestions', 'unused'),
    ('t-17', 'writer_preview_with_content', 'a-exit-edit-mode', 'writer_exit_edit_mode', 'unused'),
    ('t-18', 'writer_result', 'a-export-text', 'writer_export_text', 'unused'),
    ('t-19', 'writer_result', 'a-edit-text', 'writer_edit_text', 'unused'),
    ('t-20', 'writer_result', 'a-create-new-text', 'writer_create_new_text', 'unused');

INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, parent_id, field_order, icon_file_id) VALUES
    ('p-tone',        'tone_key',             'select', NULL,     'Tone',     NULL,       1, NULL),
    ('p-tone-formal', 'formal',               'option', 'formal', 'Formal',   'p-tone',   1, NULL),
    ('p-tone-warm',   'warm',                 'option', 'warm',   'Warm',     'p-tone',   2, NULL),
    ('p-model',       'model_key',            'select', NULL,     'Model',    NULL,       1, NULL),
    ('p-model-fast',  'fast',                 'option', 'fast',   'Fast',     'p-model',  1, 'icon-fast'),
    ('p-export',      'writer_export_format', 'select', NULL,     'Format',   NULL,       1, NULL),
    ('p-export-pdf',  'pdf',                  'option', 'pdf',    'PDF',      'p-export', 1, NULL),
    ('p-export-md',   'md',                   'option', 'md',     'Markdown', 'p-export', 2, NULL);
INSERT INTO kiv_velk_core_action_parameters (id, feature_action_id, parameter_id, is_required, is_active) VALUES
    ('ap-1', 'a-update-tone',     'p-tone',   1, 1),
    ('ap-2', 'a-update-tone-all', 'p-tone',   1, 1),
    ('ap-3', 'a-update-model',    'p-model',  1, 1),
    ('ap-4', 'a-export-text',     'p-export', 1, 1);

INSERT INTO kiv_velk_core_projects (id, name, created_at, updated_at) VALUES
    ('project-1', 'Letters', '2026-03-01T09:00:00Z', '2026-03-01T09:00:00Z');
INSERT INTO kiv_velk_core_threads (id, project_id, created_at, updated_at) VALUES
    ('thread-1', 'project-1', '2026-03-01T09:00:00Z', '2026-03-01T09:05:00Z');
INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('message-1', 'thread-1', 'ai_writer', 'w-aw', 'writer_preview_with_content', '2026-03-01T09:01:00Z', '2026-03-01T09:04:00Z');
INSERT INTO ai_writer_messages (id, message_id, selected_model) VALUES ('aw-1', 'message-1', 'fast');
INSERT INTO ai_writer_docs (id, message_id, snapshot_b64, snapshot_seq, latest_seq) VALUES
    ('doc-1', 'message-1', 'SGVsbG8=', 4, 6);
INSERT INTO ai_writer_suggestions (id, message_id, block_id, range_start, range_length, type, message, suggested_text, update_b64, status) VALUES
    ('s-1', 'message-1', 'b-1', 0, 5, 'grammar', 'Start with a capital letter', 'Hello', NULL, 'open');
