-- KALDO_FIS.SITUACAO_TRIBUTARIA: the ICMS tax situations; `diferimento` = 1
-- lets a situation carry a deferred ICMS value.
CREATE TABLE IF NOT EXISTS kaldo_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3) PRIMARY KEY
);
ALTER TABLE kaldo_fis.situacao_tributaria ADD COLUMN IF NOT EXISTS descricao varchar(100);
ALTER TABLE kaldo_fis.situacao_tributaria ADD COLUMN IF NOT EXISTS diferimento numeric;
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_fis.situacao_tributaria TO kaldo_user;
