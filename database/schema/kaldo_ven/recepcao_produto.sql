-- KALDO_VEN: product receptions (items in item_recepcao_produto.sql): goods received against an
-- incoming invoice, or taken back into stock (tipo_recepcao 'N': from an
-- outgoing note), closed when data_encerramento is set.
CREATE SEQUENCE kaldo_ven.sq_recepcao_produto START WITH 500;

CREATE TABLE kaldo_ven.recepcao_produto (
  id_recepcao_produto numeric NOT NULL DEFAULT nextval('kaldo_ven.sq_recepcao_produto'::regclass),
  codigo_empresa numeric,
  tipo_recepcao varchar(1),
  sequencial_nota_saida numeric,
  data_recepcao timestamp(0),
  data_encerramento timestamp(0),
  numero_nota_entrada numeric,
  serie varchar(5),
  id_entidade numeric,
  tipo_documento varchar(1),
  numero_romaneio numeric,
  data_fim_processo timestamp(0),
  usuario_fim_processo varchar(30),
  CONSTRAINT recepcao_produto_pkey PRIMARY KEY (id_recepcao_produto)
);
CREATE INDEX recepcao_produto_nota ON kaldo_ven.recepcao_produto USING btree (sequencial_nota_saida);
