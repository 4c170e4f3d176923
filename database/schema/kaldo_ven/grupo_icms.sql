-- ICMS groups: one row per group; its rules by order category and destination
-- region are the rows of kaldo_ven.item_grupo_icms.
CREATE TABLE kaldo_ven.grupo_icms (
  sequencial_grupo_icms numeric NOT NULL,
  codigo_grupo varchar(10),
  CONSTRAINT grupo_icms_pkey PRIMARY KEY (sequencial_grupo_icms)
);
COMMENT ON COLUMN kaldo_ven.grupo_icms.codigo_grupo IS 'The group''s code, printed in parentheses before its remark.';
