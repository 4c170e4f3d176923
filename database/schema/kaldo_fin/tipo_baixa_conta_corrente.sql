-- Stands in for the original's bank accounts allowed to a settlement kind,
-- which KALDO_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE reads: a kind
-- without rows allows every account.
CREATE TABLE kaldo_fin.tipo_baixa_conta_corrente (
  codigo_tipo_baixa numeric NOT NULL,
  sequencial_conta_corrente numeric NOT NULL,
  CONSTRAINT tipo_baixa_conta_corrente_pkey PRIMARY KEY (codigo_tipo_baixa, sequencial_conta_corrente)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_fin.tipo_baixa_conta_corrente TO kaldo_administrador;
