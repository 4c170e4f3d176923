-- Where a shipped box was moved from one order to another.
CREATE SEQUENCE kaldo_ven.sq_controle_etiqueta START WITH 1;

CREATE TABLE kaldo_ven.controle_etiqueta (
  id_controle_etiqueta numeric NOT NULL,
  numero_caixa varchar(20),
  sequencial_pedido_origem numeric,
  sequencial_pedido_destino numeric,
  data_transferencia timestamp(0),
  usuario_transferencia varchar(30),
  CONSTRAINT controle_etiqueta_pkey PRIMARY KEY (id_controle_etiqueta)
);
CREATE INDEX controle_etiqueta_caixa ON kaldo_ven.controle_etiqueta USING btree (numero_caixa);
