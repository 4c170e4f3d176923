-- Documents related to an incoming note: the NF-e keys its XML refers to,
-- and the incoming and outgoing notes, producer notes, cattle receipts and
-- CT-e the related-documents tab relates (tipo "E", "S", "R", "P", ...).
CREATE SEQUENCE kaldo_mat.sq_nota_entrada_documentos START WITH 900000;

CREATE TABLE kaldo_mat.nota_entrada_documentos (
  id_nota_entrada_documentos numeric DEFAULT nextval('kaldo_mat.sq_nota_entrada_documentos'),
  id_nota_fiscal numeric,
  chave_acesso varchar(44),
  sequencial_nota_entrada numeric,
  tipo varchar(2),
  nota_entrada_relacionada numeric,
  nota_saida_relacionada numeric,
  id_nota_fiscal_produtor numeric,
  id_recebimento_gado numeric,
  valor_rateio numeric DEFAULT 0,
  sequencial_romaneio numeric,
  np_modelo_documento_fiscal varchar(5),
  np_especie varchar(5),
  np_chave_acesso varchar(44),
  np_numero_nota_fiscal_produtor numeric,
  np_serie varchar(5),
  np_id_propriedade_rural numeric,
  np_id_entidade numeric,
  np_data_emissao timestamp(0),
  id_cte numeric,
  modelo varchar(5),
  serie varchar(5),
  numero_documento numeric,
  data_emissao timestamp(0)
);
CREATE INDEX nota_entrada_documentos_nota ON kaldo_mat.nota_entrada_documentos USING btree (sequencial_nota_entrada);
