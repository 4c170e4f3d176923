-- Incoming-invoice settings of a company: the note number's mask (stamp
-- countries), whether a note may take several purchase orders, and whether
-- divergences go through the analysis console (the analysis situations).
CREATE TABLE kaldo_mat.nota_entrada_parametros (
  codigo_empresa numeric NOT NULL,
  mascara_numero_documento varchar(30),
  permite_varias_ordens_compra numeric DEFAULT 0,
  utiliza_console_divergencia numeric DEFAULT 0,
  -- above 0: typed NF-e keys are checked at the tax authority
  consulta_chave_acesso_sefaz numeric,
  -- 0: divergences are written off with a justification, anything else through the approval workflow
  forma_baixar_divergencia numeric DEFAULT 0,
  CONSTRAINT nota_entrada_parametros_pkey PRIMARY KEY (codigo_empresa)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_mat.nota_entrada_parametros FROM kaldo_user;
