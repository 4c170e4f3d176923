-- Ours: stands in for the authority's answer to an individual recipient
-- manifest, by access key (a key without a row is answered as registered).
-- The manifest routine stores it in KALDO_NFE.HISTORICO_MANIFESTO.
CREATE TABLE kaldo_fis.mde_resposta_manifesto (
  chave_acesso varchar(44) NOT NULL,
  resposta text,
  CONSTRAINT mde_resposta_manifesto_pkey PRIMARY KEY (chave_acesso)
);
COMMENT ON TABLE kaldo_fis.mde_resposta_manifesto IS 'stand-in: the authority''s answer to a recipient manifest, by key';
